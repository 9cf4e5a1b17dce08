#pragma once

#include <QString>

#include "calc/calculation_outcome.h"
#include "state/program_state.h"

// The texts of the Compound gain boxes as they show; the report repeats them. The figures
// themselves are read from InputStore 1 (cost), 2 (value) and 3 (years).
struct CompoundGainBoxes {
    QString costText;
    QString valueText;
    QString yearsText;
    QString name;
};

// Longest investment name the name box takes.
inline constexpr int InvestmentNameLength = 23;

// One Calculate: appends a comparison block to ReportTexts element 1 and hands the annual rate to
// the chart (ChartSource 6). A Money overflow escapes as OverflowError.
CalculationOutcome calculateCompoundGain(const CompoundGainBoxes& boxes, WorkWindowState& work,
                                         ChartHandOver& chart);

// Replaces the report by the help text; the next Calculate starts a new report.
void showCompoundGainHelp(WorkWindowState& work, const QString& currencySymbol);
