#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "calc/calculation_outcome.h"
#include "state/program_state.h"

// The steps that every calculator comparing up to ten calculations in one report shares.

// Most calculations one comparing report holds.
inline constexpr int MaxComparisons = 10;

// A help text on screen is not part of the report: when one is shown, ReportTexts element 1 is
// emptied, ComparisonCount set back to 0 and HelpShown cleared, so a new report begins.
void leaveHelpText(WorkWindowState& work);

// Counts the calculation about to be appended. The first of a series starts an empty ChartTable,
// and the earlier points went with it: nothing is charted until this one hands its point over.
void countComparison(WorkWindowState& work, ChartHandOver& chart);

// What a comparing Calculate shows: `resultsText`, then `messages`. Once the report holds
// MaxComparisons calculations, message MaximumComparisons follows and the next Calculate starts a
// new report and series: ReportTexts element 1 is emptied and ComparisonCount set back to 0.
CalculationOutcome comparisonOutcome(WorkWindowState& work, std::optional<QString> resultsText,
                                     std::vector<Message> messages = {});
