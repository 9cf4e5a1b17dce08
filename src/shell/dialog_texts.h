#pragma once

#include <QLocale>
#include <QString>

// The texts of AMsgbox and AllYesNo, by number; a number without a text gives an empty one.

// Message 30 shows today's date in `locale`'s short date form.
QString MessageText(int number, const QLocale& locale = QLocale());

// Questions 3 and 4 take DatabaseName and RecordNumberText from the dialog hand-over.
QString QuestionText(int number);

// The message shown when a report cannot be printed.
inline constexpr int CannotPrintMessage = 40;
