#pragma once

#include <QAnyStringView>
#include <QString>

#include "core/money.h"

// Reads the number at the start of a text: blanks are skipped, then an optional sign, digits and
// at most one period. Reading stops at the first character that cannot continue the number, so
// "1,000" reads as 1 and "$5.00" as 0. Never fails; a figure too large for a double reads as
// infinity.
double ReadNumber(const QString& text);

// Formats a number with a display pattern such as "####,,###.00", "###.000%" or "##".
// The period and the comma are always the separators shown.
QString FormatPattern(Money value, QAnyStringView pattern);
QString FormatPattern(double value, QAnyStringView pattern);
QString FormatPattern(int value, QAnyStringView pattern);
// A text with an empty pattern comes back unchanged.
QString FormatPattern(const QString& text, QAnyStringView pattern);
// Exactly `width` characters: padded with blanks on the left, or cut to the leftmost `width`.
QString RSetField(const QString& text, int width);

// RSetField(text, width) appended to `report`.
void appendRSetField(QString& report, QStringView text, int width);

// One column of a report line, `value` in `pattern` right-aligned in `width` characters, appended
// to the report being built: the figure goes straight into the report's buffer.
void appendReportField(QString& report, Money value, QAnyStringView pattern, int width);
void appendReportField(QString& report, double value, QAnyStringView pattern, int width);
void appendReportField(QString& report, int value, QAnyStringView pattern, int width);

// The same column as a text of its own.
template <typename Value>
QString reportField(const Value& value, QAnyStringView pattern, int width) {
    QString field;
    appendReportField(field, value, pattern, width);
    return field;
}

// A count joined to a label: a leading blank for a number that is not negative.
QString labelNumber(qint64 number);

// Ends every report line.
inline const QString LineBreak = QStringLiteral("\r\n");
