#pragma once

#include <QLocale>
#include <QString>

#include "core/money.h"

class FundDatabase;
struct TransactionRecord;

// Price times shares for Dividend Shares and Unit Fee records (negative for Unit Fee), else 0:
// shares received or given up that move no cash. Throws OverflowError beyond the Money range.
Money divUnitValueOf(const TransactionRecord& record);

// The sums of the totals line over the records of one fund. Throws OverflowError when a sum
// leaves the Money range.
struct FundTotals {
    Money shares, fees, divUnitValue, cashDividend, bookValue;
};
FundTotals totalsOfFund(const FundDatabase& database, int fund);

// Appends the columns every listing of records shares, 90 characters: type, trade date, price,
// shares, fees, div/unit value, cash dividend and book value. A record edited outside the program
// that does not match its type still shows its own.
void appendRecordColumns(QString& text, const TransactionRecord& record, const QLocale& locale);

// The record listing of one fund for the entry page: two heading lines, underscores, one line per
// record in date order numbered within the fund, underscores and the totals line, which has no
// line break. Throws OverflowError when a total leaves the Money range.
QString ListFundRecords(const FundDatabase& database, int fund, const QLocale& locale = QLocale());
