#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "core/money.h"

// Tables written as CSV (RFC 4180): fields joined by the separator, a row ended by CR LF. A field
// holding the separator, a double quote, CR or LF is put in double quotes, its quotes doubled.
QString csvField(const QString& text, QChar separator = u',');
QString csvRow(const QStringList& fields, QChar separator = u',');

// Plain figures a spreadsheet reads in any locale: no currency symbol, no thousands separator, a
// period before all four decimals ("-1234.5000").
QString csvNumber(Money value);
// A date as yyyy-mm-dd.
QString csvDate(const QDate& date);
