#pragma once

#include <array>

#include "ui/workspace/capital_required_frame.h"
#include "ui/workspace/compound_gain_frame.h"
#include "ui/workspace/invested_growth_frame.h"
#include "ui/workspace/mortgage_tables_frame.h"
#include "ui/workspace/pension_growth_frame.h"
#include "ui/workspace/retired_income_frame.h"

// The tabs of SSTab1, in order: the place in CalculatorTabs is the tab's number and the number of
// its frame in FrameAll.
struct CalculatorTab {
    const char* caption;
    CalculatorFrame* (*makeFrame)(QPlainTextEdit* results);
};

template <typename Frame>
CalculatorFrame* makeCalculatorFrame(QPlainTextEdit* results) {
    return new Frame(results);
}

inline constexpr std::array<CalculatorTab, 6> CalculatorTabs = {{
    {"Pension growth", &makeCalculatorFrame<PensionGrowthFrame>},
    {"Mortgage tables", &makeCalculatorFrame<MortgageTablesFrame>},
    {"Invested growth", &makeCalculatorFrame<InvestedGrowthFrame>},
    {"Retired income", &makeCalculatorFrame<RetiredIncomeFrame>},
    {"Compound gain", &makeCalculatorFrame<CompoundGainFrame>},
    {"Capital required", &makeCalculatorFrame<CapitalRequiredFrame>},
}};

// The number of the tab that carries `Frame`.
template <typename Frame>
constexpr int calculatorTabOf() {
    for (std::size_t tab = 0; tab < CalculatorTabs.size(); ++tab) {
        if (CalculatorTabs[tab].makeFrame == &makeCalculatorFrame<Frame>) {
            return int(tab);
        }
    }
    throw "not a calculator of the workspace";  // refused at compile time
}
