#pragma once

#include <QList>
#include <QSize>

class QWidget;

// What every window and dialog of the program does with the keyboard and the screen, set once for
// the whole application, so that windows still to come follow it too:
// - Enter (main keyboard or keypad) on a focused push button presses it as Space does: the
//   button goes down while the key is held and clicks when it is released;
// - the focus is always shown, however it arrived (Tab, Enter, a click, the program);
// - a window shown without a chosen focus starts in its first input box;
// - a window opens no larger than its screen's free area, down to its minimum size (at a scale
//   factor of 2 a full-size window would not fit a 1920 x 1080 screen).
// Installing it again does nothing.
void installWindowConventions();

// The room a window of `screen` has: its free area less the window manager's frame.
QSize windowRoom(const QWidget* window);

// Sets the Tab order to `widgets`, in order.
void setTabOrderOf(const QList<QWidget*>& widgets);

// Gives the focus to the first input box (an editable line, a list) that Tab reaches in
// `area`; false when `area` has none.
bool focusFirstInputBox(QWidget* area);
