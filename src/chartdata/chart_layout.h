#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/money.h"
#include "state/program_state.h"

// What the value axis and the pointer's read-out show a chart's figures as.
enum class ChartValueKind { Money, Percent };

// One column of the chart data: a value for every category, in order.
struct ChartSeries {
    QString name;
    QList<Money> points;
};

// Everything the chart window shows of one hand-over: its caption, the chart's heading and data.
struct ChartLayout {
    QString windowCaption;
    QString heading;
    QString categoryTitle;  // "Year" or "Comparison"; none for the fund names
    QStringList categories;
    QList<ChartSeries> series;
    ChartValueKind valueKind = ChartValueKind::Money;
    bool legend = false;       // the further display setting of the comparison and fund charts
    bool fundButtons = false;  // the three buttons that re-chart the fund values

    bool isEmpty() const { return series.isEmpty(); }
};

// The chart sources the calculators and the current-value report leave.
enum class ChartSourceKind : std::int16_t {
    CapitalRequired = 3,
    PensionGrowth = 4,
    MortgageComparisons = 5,
    CompoundGain = 6,
    InvestedGrowthComparisons = 7,
    FundValues = 8,
    InvestedGrowthComplete = 9,
    RetiredIncomeFixedAmount = 10,
    RetiredIncomePercentage = 11,
};

// The columns of FundValueTable the fund chart can show.
enum class FundValueColumn { CurrentValue = 3, GainDollars = 4, GainPercent = 5 };

// The chart window's load: the layout of ChartSource from the hand-over in `state`; `fundNames`
// label the fund chart (fund k is row k of FundValueTable). The Invested growth complete chart
// first works out its year-end points, rewriting ChartPointCount and WorkTable columns 1 and 5.
// Any other source gives an empty layout. A hand-over that cannot be charted (a count beyond its
// table, no periods in a year) throws std::exception and leaves `state` as it was.
ChartLayout buildChartLayout(ProgramState& state, const QStringList& fundNames);

// The fund chart of one FundValueTable column, rows 1..ChartPointCount; throws as above.
ChartLayout fundValueLayout(const ProgramState& state, FundValueColumn column,
                            const QStringList& fundNames);
