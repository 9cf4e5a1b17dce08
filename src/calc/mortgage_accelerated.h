#pragma once

#include <QString>

#include "calc/calculation_outcome.h"
#include "calc/mortgage_state.h"
#include "state/program_state.h"

// The accelerated half of MTCompute: fills the six labels of the accelerated frame for the chosen
// frequency. `totalInterest` is the conventional total interest and `principal` the principal of
// this run, typed or solved. A failing step throws MortgageArithmeticError.
void acceleratedSchedule(const MortgageState& mortgage, const QString& frequency,
                         double totalInterest, double principal, const QString& currencySymbol,
                         MortgageResultTexts& results);

// The texts of one Calculate block, as the boxes, lists and labels show them.
struct MortgageBlockTexts {
    QString compounding;
    QString principal;
    QString rate;
    QString term;
    QString payment;
    QString frequency;
    MortgageResultTexts results;
};

// One Calculate after its MTCompute: appends the block to ReportTexts element 1 and hands both
// totals, read back from their labels, to the chart (ChartSource 5). An empty total charts as 0.
CalculationOutcome appendMortgageBlock(const MortgageBlockTexts& texts,
                                       const QString& currencySymbol, WorkWindowState& work,
                                       ChartHandOver& chart);

// Replaces the report by the help text; the next Calculate starts a new report.
void showMortgageHelp(WorkWindowState& work);
