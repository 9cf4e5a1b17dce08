#pragma once

#include <QString>

class FundDatabase;
class MoneyTable;

// The manager's report tables as CSV (core/csv_writer.h), a header row first; figures with all
// four decimals, dates as yyyy-mm-dd, fund names whole.

// The records the Display data report lists for `activeFund` (a fund, or the all-records row for
// every fund in row order): one row per record in date order, without the totals lines, which
// are the sums of its columns.
QString recordsDisplayCsv(const FundDatabase& database, int activeFund);

// The Current value report from the FundValueTable its Calculate left: one row per fund, then
// the totals row, which has no price.
QString currentValueCsv(const FundDatabase& database, const MoneyTable& fundValues);
