#pragma once

#include <QString>

#include "calc/calculation_outcome.h"
#include "state/program_state.h"

// The texts of the Pension growth boxes as they show; the report repeats them. The figures are
// read from InputStore: 1 current balance, 2 salary, 3 own contribution %, 4 company
// contribution %, 5 salary increase %, 6 growth %, 7 inflation %, 8 years to retirement.
struct PensionGrowthBoxes {
    QString currentBalance;
    QString annualSalary;
    QString contributionRate;
    QString companyContributionRate;
    QString salaryIncrease;
    QString growthRate;
    QString inflationRate;
    QString years;
};

// The last line of the Results box, pointing at the Value column beyond its right edge. The
// report itself (and so the printout) does not have it.
extern const QString HiddenColumnPointer;

// One Calculate: replaces the report with the year-by-year table and its totals, leaves the
// year table in WorkTable and the chart hand-over (ChartSource 4). Results shows the report and
// the pointer line. A Money or count overflow escapes as OverflowError.
CalculationOutcome calculatePensionGrowth(const PensionGrowthBoxes& boxes, WorkWindowState& work,
                                          ChartHandOver& chart);

// Replaces the report by the help text.
void showPensionGrowthHelp(WorkWindowState& work);
