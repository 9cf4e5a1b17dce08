#include "calc/comparison_limit.h"

#include <utility>

void leaveHelpText(WorkWindowState& work) {
    if (work.helpShown == HelpShown::Yes) {
        work.helpShown = HelpShown::No;
        work.reportTexts[1].clear();
        work.comparisonCount = 0;
    }
}

void countComparison(WorkWindowState& work, ChartHandOver& chart) {
    ++work.comparisonCount;
    if (work.comparisonCount == 1) {
        work.chartTable = MoneyTable(WorkWindowState::ChartRows, WorkWindowState::ChartColumns);
        chart.chartPointCount = 0;
    }
}

CalculationOutcome comparisonOutcome(WorkWindowState& work, std::optional<QString> resultsText,
                                     std::vector<Message> messages) {
    CalculationOutcome outcome{std::move(resultsText), std::move(messages)};
    if (work.comparisonCount >= MaxComparisons) {
        work.reportTexts[1].clear();
        work.comparisonCount = 0;
        outcome.messages.push_back(Message::MaximumComparisons);
    }
    return outcome;
}
