#pragma once

#include <QChar>

// The two key filters of the input boxes. Each says whether a typed character may go into the
// box; the caller beeps when it may not. Both work on programState().inputBox.

// Digits and one run of decimals: Backspace, Delete (127) and the period always pass; a digit
// passes unless KeyFilterText already has two decimals after its first period (ExtraDecimals,
// when 3 or more, allows that many instead, once, and is then set back to 0).
bool NumericKeyFilter(QChar key);

// Backspace, Delete (127) and the digits 0 to 9.
bool WholeNumberKeyFilter(QChar key);

// The character a numeric box reads for a typed one: a comma is the decimal point where the
// locale writes decimals with a comma, and from the keypad's decimal key in any locale; then it
// goes through NumericKeyFilter as the period does. Every other character is itself.
QChar NumericKeyOf(QChar typed, bool fromKeypad);
