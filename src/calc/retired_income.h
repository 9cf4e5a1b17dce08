#pragma once

#include <QString>
#include <array>

#include "calc/calculation_outcome.h"
#include "core/box_format.h"
#include "state/program_state.h"

// The two ways of drawing on the savings, as CalcOption holds them.
enum class Withdrawal : std::int16_t { AnnualPercentage = 0, FixedMonthlyAmount = 2 };

// What choosing a withdrawal sets up: the captions and formats of the last two boxes (the first
// two stay a money box and a rate box) and the defaults of InputStore 1..4.
struct WithdrawalSetUp {
    QString withdrawalCaption;  // beside RIInAnnIncWDrawnRate
    QString lastCaption;        // beside RIInTimeInYrs
    BoxFormat withdrawalFormat;
    BoxFormat lastFormat;
    std::array<Money, 4> defaults;
};

inline const BoxFormat StartingValueFormat{BoxKind::Money, "####,,###.00", 13};
inline const BoxFormat GrowthRateFormat{BoxKind::Percentage, "###.00", 6};

const WithdrawalSetUp& withdrawalSetUp(Withdrawal option);

// The state half of choosing an option: CalcOption, InputStore 1..4 at the option's defaults and
// EditedFlag 0. The window shows the defaults in the option's formats.
void chooseWithdrawal(Withdrawal option, WorkWindowState& work, InputBoxState& inputBox);

// The texts of the four boxes as they show; the report repeats them. The figures are read from
// InputStore 1..4 and the method from CalcOption.
struct RetiredIncomeBoxes {
    QString startingValue;
    QString growthRate;
    QString withdrawal;
    QString last;
};

// One Calculate: replaces the report with the year-by-year draw-down, fills WorkTable rows 1..years
// and the totals row after them, and hands the year-end values to the chart (ChartSource 10 or
// 11). A withdrawal above the savings gives message 7, keeps the report and leaves nothing to
// chart. A Money or count overflow, or a division by zero, escapes as OverflowError.
CalculationOutcome calculateRetiredIncome(const RetiredIncomeBoxes& boxes, WorkWindowState& work,
                                          ChartHandOver& chart);

// Replaces the report by the help text of the option selected; the next Calculate replaces it.
void showRetiredIncomeHelp(Withdrawal option, WorkWindowState& work, const QString& currencySymbol);
