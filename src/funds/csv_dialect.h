#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "core/money.h"
#include "funds/entry_date.h"

// How a CSV file of trades is written; each part is recognised from the file and can be changed.
struct CsvDialect {
    QChar separator = u',';  // comma, semicolon or tab
    bool headerRow = true;   // the first record names the columns
    DateOrder dateOrder = DateOrder::YearMonthDay;
    QChar decimal = u'.';  // period or comma; the other one may group thousands

    bool operator==(const CsvDialect&) const = default;
};

inline constexpr QChar CsvSeparators[] = {u',', u';', u'\t'};

// The separator that splits the first lines of the text into the same number of fields, more
// than one; a comma when none does.
QChar detectSeparator(const QString& text);

// The order that reads every date text: day first when some day is above 12, month first when
// some month is; `fallback` when the dates do not tell (or contradict each other).
DateOrder detectDateOrder(const QStringList& dateTexts, DateOrder fallback);

// A comma when some figure has a comma before other than three digits (or after the last period)
// and none has a period so; else a period.
QChar detectDecimal(const QStringList& figureTexts);

// A figure of a trade line read as the entry boxes read a typed figure: at most four decimals, no
// sign. Blanks and a currency sign around it, and thousands grouped by the other separator, blank
// or apostrophe, are passed over; an empty text is 0.
enum class FigureProblem { None, Unreadable, Negative, TooManyDecimals, TooLarge };
struct CsvFigure {
    Money value;
    FigureProblem problem = FigureProblem::None;
};
CsvFigure readCsvFigure(const QString& text, QChar decimal);
