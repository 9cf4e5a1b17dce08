#pragma once

#include <QString>

#include "core/money.h"
#include "state/dialog_texts.h"

class FundDatabase;
class MoneyTable;
struct ChartHandOver;

// The columns of FundValueTable (ManagerState::fundValueTable). Row k belongs to fund k and row
// TotalsRow holds the sums.
namespace FundValues {
inline constexpr int Shares = 0;  // shares held
inline constexpr int BookValue = 1;
inline constexpr int Price = 2;  // typed beside the fund's name; a Calculate keeps it
inline constexpr int CurrentValue = 3;
inline constexpr int Gain = 4;
inline constexpr int GainPercent = 5;
inline constexpr int NonSoldBookValue = 6;  // the book value of every record but the sales
inline constexpr int TotalsRow = 31;
}  // namespace FundValues

// The first fund, in row order, that no record names; 0 when every fund has a record.
int firstEmptyFund(const FundDatabase& database);

// Every column but the typed prices back to 0, in every row.
void clearComputedColumns(MoneyTable& table);

// A fund's gain in percent of its book value; of the book value of its purchases, fees and
// dividends when the book value is below 0.005 (sold at a profit, dividends only); 100 when it
// cost nothing at all. Throws OverflowError beyond the Money range.
Money gainPercentOf(Money gain, Money bookValue, Money nonSoldBookValue);

// The totals' gain in percent: 0 when the book values add up to exactly 0, otherwise measured as
// a fund's is, except that a book value below 0.005 is itself the measure when the non-Sold book
// values add up to 0. Throws OverflowError beyond the Money range.
Money totalGainPercentOf(Money gain, Money bookValue, Money nonSoldBookValue);

// A fund's share of the total current value in percent, cut (not rounded) to two decimals, as
// exact as the amounts are. 0 for a fund whose value is not positive, and for every fund when the
// total is 0.
Money shareOfTotal(Money currentValue, Money totalCurrentValue);

// The valuation after the empty-fund check: sums the records into the table, checks that every
// fund that holds shares has a positive price, and builds the report (CurrentValueReport).
// Returns Message::None and the report, or the refusing message with the computed columns
// cleared; the typed prices stay either way.
Message calculateCurrentValues(const FundDatabase& database, MoneyTable& table,
                               ChartHandOver& chart, QString& report);

// The report from the sums in the table: the current value, gain and percent of every fund and of
// the totals, one block per fund and the totals line. Leaves FundCount points for the chart.
// Throws OverflowError when a figure leaves the Money range.
QString CurrentValueReport(const FundDatabase& database, MoneyTable& table, ChartHandOver& chart);

// The help of the Current value tab, without a line break at its end.
QString currentValueHelpText();
