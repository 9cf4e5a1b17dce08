#pragma once

#include <QString>

class QWidget;

// The program's own modal dialogs. Each takes its question from program-wide state and leaves its
// answer there (MessageNumber, QuestionNumber, InputDialogText); these helpers set the number,
// show the dialog placed relative to `workWindow` (the work window in use) and return when it
// closes.

// Shows message `number` in AMsgbox.
void ShowMessage(int number, QWidget* workWindow);

// Asks question `number` in AllYesNo; true when answered Yes (QuestionNumber == 6).
bool AskQuestion(int number, QWidget* workWindow);

// Shows PrinterHeaderInput; empty captions keep the dialog's own. Returns InputDialogText, which
// is "1" when cancelled.
QString AskLine(QWidget* workWindow, const QString& labelCaption = QString(),
                const QString& acceptCaption = QString());
