#include "calc/calculator_state.h"

#include <utility>

#include "state/program_state.h"

void resetCalculatorState() {
    ProgramState& state = programState();
    WorkWindowState& work = state.work;
    work.calcOption = 0;
    work.helpShown = HelpShown::No;
    work.comparisonCount = 0;
    work.tableRows = 0;
    state.inputBox.editedFlag = 0;
    state.chart.chartPointCount = 0;
    state.chart.chartSource = 0;
    work.workTable = MoneyTable(WorkWindowState::WorkRows, WorkWindowState::WorkColumns);
    work.chartTable = MoneyTable(WorkWindowState::ChartRows, WorkWindowState::ChartColumns);
    work.inputStore = std::vector<Money>(WorkWindowState::CalculatorInputs);
    work.reportTexts = {};
}

void clearCalculatorReport() {
    WorkWindowState& work = programState().work;
    work.reportTexts = {};
    work.comparisonCount = 0;
}

void showHelpText(WorkWindowState& work, QString text) {
    work.reportTexts[1] = std::move(text);
    work.helpShown = HelpShown::Yes;
}
