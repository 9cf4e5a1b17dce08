#pragma once

#include <QLocale>
#include <QString>

#include "core/money.h"

class FundDatabase;
struct FundTotals;

// The average cost per share of a fund: its book value over its shares, to four decimals, while
// more than 0.005 shares are held at a book value of 0.005 or more; otherwise 0 (everything
// sold, or the holding paid for by a profitable sale). Throws OverflowError when the quotient
// leaves the Money range.
Money averageCostOf(const FundTotals& totals);

// The records display of one fund: its name cut to 40 characters, its records in date order, its
// totals and average cost per share. For the all-records row, every fund in row order and then
// the totals of all funds. Every line ends with a line break. Throws OverflowError when a total
// leaves the Money range.
QString DisplayFundRecords(const FundDatabase& database, int activeFund,
                           const QLocale& locale = QLocale());

// The help of the Display data tab, without a line break at its end.
QString displayHelpText();
