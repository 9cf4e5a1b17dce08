#pragma once

#include <QString>
#include <QStringList>

#include "calc/calculation_outcome.h"
#include "state/program_state.h"

// The texts of the Invested growth boxes as they show; the report repeats them. The figures are
// read from InputStore: 1 beginning balance, 2 contribution, 4 growth %, 5 contribution increase %,
// 6 inflation %, 7 years. The frequency is the chosen item's text.
struct InvestedGrowthBoxes {
    QString beginningBalance;
    QString eachContribution;
    QString frequency;
    QString growthRate;
    QString contributionIncrease;
    QString inflationRate;
    QString years;
};

// The items of the frequency list, in order.
const QStringList& contributionFrequencies();

// One Calculate. The complete calculation replaces the report with the period-by-period table;
// comparison totals append one totals block. Leaves the period table in WorkTable and the chart
// hand-over (ChartSource 9 or 7). A Money or count overflow escapes as OverflowError.
CalculationOutcome calculateInvestedGrowth(const InvestedGrowthBoxes& boxes, bool completeMode,
                                           WorkWindowState& work, ChartHandOver& chart);

// Replaces the report by the help text; the next Calculate starts a new report.
void showInvestedGrowthHelp(WorkWindowState& work);
