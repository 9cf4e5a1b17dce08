#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include "core/number_patterns.h"

// "Short Date": the locale's short form, always with a four-digit year.
QString FormatPattern(const QDate& date, QAnyStringView pattern, const QLocale& locale = QLocale());

// The locale's short date format with the year widened to four digits.
QString shortDateFormat(const QLocale& locale = QLocale());

// A date column of a report line, in the locale's short form, right-aligned in `width` characters.
void appendReportField(QString& report, const QDate& date, QAnyStringView pattern, int width,
                       const QLocale& locale);

inline QString reportField(const QDate& date, QAnyStringView pattern, int width,
                           const QLocale& locale) {
    QString field;
    appendReportField(field, date, pattern, width, locale);
    return field;
}
