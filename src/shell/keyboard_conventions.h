#pragma once

#include <QList>

class QWidget;

// What every window and dialog of the program does with the keyboard, set once for the whole
// application, so that windows still to come follow it too:
// - Enter (main keyboard or keypad) on a focused push button presses it as Space does: the
//   button goes down while the key is held and clicks when it is released;
// - the focus is always shown, however it arrived (Tab, Enter, a click, the program);
// - a window shown without a chosen focus starts in its first input box.
// Installing it again does nothing.
void installKeyboardConventions();

// Sets the Tab order to `widgets`, in order.
void setTabOrderOf(const QList<QWidget*>& widgets);

// Gives the focus to the first input box (an editable line, a list) that Tab reaches in
// `area`; false when `area` has none.
bool focusFirstInputBox(QWidget* area);
