#pragma once

#include <QColor>

class QWidget;

// The program's own colours. Whoever paints one of them as a background paints the text black
// with it, so a dark desktop theme never puts its light text on light green, yellow or white.
namespace ProgramColour {
inline const QColor Input(128, 255, 128);  // the boxes and lists the user fills in
inline const QColor Help(255, 255, 192);   // the message, question and prompt texts
inline const QColor Result(255, 255,
                           255);  // figures the program computes and the user may not type
inline const QColor Text(0, 0, 0);
inline const QColor ListHighlight(0, 0, 128);  // the current row of an open green list
inline const QColor HighlightedText(255, 255, 255);
}  // namespace ProgramColour

// An edit box or list: `background` behind its text while it takes input (a disabled one keeps
// the style's grey).
void paintBox(QWidget* box, const QColor& background);

// A label or other widget whose background is the window colour: `background` behind its text.
void paintLabel(QWidget* label, const QColor& background);
