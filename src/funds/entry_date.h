#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// Reads the text of the trade-date box. Accepted: day, month and year in the order of the
// locale's short date form, separated by "/", ".", "-" or blanks, with a two- or four-digit year
// (two digits fall in 1930..2029); and year-month-day with a four-digit year first. Digits of any
// script count (some locales write their own). Anything else, an empty text included, gives an
// invalid date.
QDate readEntryDate(const QString& text, const QLocale& locale = QLocale());

// The order of day, month and year in a date written without a four-digit year first.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The order of the locale's short date form.
DateOrder dateOrderOf(const QLocale& locale);

// The same reading with the parts in `order` instead of the locale's.
QDate readEntryDate(const QString& text, DateOrder order);
