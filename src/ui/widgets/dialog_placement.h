#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Offsets of the program's dialogs from the top-left corner of the work window in use, in twips
// (1/1440 inch).
enum class PlacedDialog { Message, Question, LineInput, RecordNumberInput };
QPoint dialogOffsetTwips(PlacedDialog dialog, int dialogAnchor);

// Where a dialog of `frame` size goes when asked for `wanted`: pulled back inside `screen` so
// that a work window near the screen's edge cannot push it out of sight.
QPoint keepOnScreen(QPoint wanted, QSize frame, const QRect& screen);

// Moves `dialog` to its place relative to `workWindow`, converting twips with the logical DPI of
// the work window's screen. Without a work window the dialog stays where it is.
void placeOverWorkWindow(QWidget* dialog, const QWidget* workWindow, PlacedDialog kind);

// Makes `dialog` taller, at its width, until a notice that has just appeared in it shows in full.
void growToShowNotice(QWidget* dialog);
