#pragma once

#include <array>
#include <type_traits>

#include "ui/workspace/capital_required_frame.h"
#include "ui/workspace/compound_gain_frame.h"
#include "ui/workspace/invested_growth_frame.h"
#include "ui/workspace/mortgage_tables_frame.h"
#include "ui/workspace/pension_growth_frame.h"
#include "ui/workspace/retired_income_frame.h"

template <typename Frame>
CalculatorFrame* makeCalculatorFrame(QPlainTextEdit* results) {
    return new Frame(results);
}

struct CalculatorTab {
    const char* caption;
    CalculatorFrame* (*makeFrame)(QPlainTextEdit* results);
};

// The frames of SSTab1 in tab order: the place of a frame is its tab's number and the number of
// its frame in FrameAll.
template <typename... Frames>
struct CalculatorTabList {
    static constexpr std::array<CalculatorTab, sizeof...(Frames)> tabs = {
        {{Frames::TabCaption, &makeCalculatorFrame<Frames>}...}};

    // The number of the tab that carries `Frame`; a frame not in the list does not compile.
    template <typename Frame>
    static constexpr int tabOf() {
        int tab = -1, place = 0;
        ((tab = std::is_same_v<Frame, Frames> ? place : tab, ++place), ...);
        return tab >= 0 ? tab : throw "not a calculator of the workspace";
    }
};

using CalculatorTabs =
    CalculatorTabList<PensionGrowthFrame, MortgageTablesFrame, InvestedGrowthFrame,
                      RetiredIncomeFrame, CompoundGainFrame, CapitalRequiredFrame>;

template <typename Frame>
constexpr int calculatorTabOf() {
    return CalculatorTabs::tabOf<Frame>();
}
