#pragma once

#include <QString>

#include "calc/calculation_outcome.h"
#include "state/program_state.h"

// The two options, by the CalcOption each sets.
enum class CapitalTarget : std::int16_t { Capital = 0, Income = 2 };

// What choosing an option writes: the first box's label and the defaults of the three boxes.
struct CapitalRequiredDefaults {
    QString targetLabel;  // caption of the first box
    Money target;         // InputStore 1
    Money rate;           // InputStore 2, a percentage
    Money years;          // InputStore 3
};
CapitalRequiredDefaults capitalRequiredDefaults(CapitalTarget target);

// The texts of the three boxes as they show; the report repeats them. The figures are read from
// InputStore 1 (capital or income), 2 (rate %) and 3 (years), the option from CalcOption.
struct CapitalRequiredBoxes {
    QString target;
    QString rate;
    QString years;
};

// One Calculate: replaces the report with the yearly saving's table and totals, leaves the table
// in WorkTable and the chart hand-over (ChartSource 3). A rate or a number of years of 0 has no
// saving to show and escapes as std::domain_error; a Money or count overflow as OverflowError.
CalculationOutcome calculateCapitalRequired(const CapitalRequiredBoxes& boxes,
                                            WorkWindowState& work, ChartHandOver& chart);

// Replaces the report by the help text of the option chosen.
void showCapitalRequiredHelp(WorkWindowState& work, CapitalTarget target,
                             const QString& currencySymbol);
