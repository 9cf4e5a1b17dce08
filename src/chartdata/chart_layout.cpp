#include "chartdata/chart_layout.h"

#include <stdexcept>

namespace {

constexpr int PointColumn = 4;  // the per-year figure in WorkTable, the gain in FundValueTable

// A point count that the hand-over's tables cannot hold is refused before anything is read.
int checkedCount(int count, int available) {
    if (count < 0 || count > available) {
        throw std::out_of_range("chart point count beyond its table");
    }
    return count;
}

QStringList numberedCategories(int count) {
    QStringList categories;
    for (int s = 1; s <= count; ++s) {
        categories.append(QString::number(s));
    }
    return categories;
}

ChartLayout yearLayout(const QString& caption, const ChartHandOver& chart, QList<Money> points) {
    ChartLayout layout;
    layout.windowCaption = caption;
    layout.heading = chart.chartCaption + QString::number(chart.chartPointCount) + " Years";
    layout.categoryTitle = "Year";
    layout.categories = numberedCategories(int(points.size()));
    layout.series = {{caption, std::move(points)}};
    return layout;
}

// Column `column` of rows first..first + count - 1.
QList<Money> columnOf(const MoneyTable& table, int column, int first, int count) {
    checkedCount(first + count - 1, table.rowCount() - 1);
    QList<Money> points;
    for (int row = first; row < first + count; ++row) {
        points.append(table.at(row, column));
    }
    return points;
}

ChartLayout comparisonLayout(const QString& caption, const QString& heading,
                             QList<ChartSeries> series, ChartValueKind kind) {
    ChartLayout layout;
    layout.windowCaption = caption;
    layout.heading = heading;
    layout.categoryTitle = "Comparison";
    layout.categories = numberedCategories(int(series.constFirst().points.size()));
    layout.series = std::move(series);
    layout.valueKind = kind;
    layout.legend = true;
    return layout;
}

// The year ends among the period rows: row y of WorkTable gets year y in column 1 and the value of
// the period closing it in column 5.
void workOutYearEnds(ChartHandOver& chart, MoneyTable& workTable) {
    if (chart.chartPeriodsPerYear <= 0) {
        throw std::domain_error("no periods in a year");
    }
    checkedCount(chart.chartRowCount, workTable.rowCount() - 1);
    int y = 1;
    for (int k = 1; k <= chart.chartRowCount; ++k) {
        if (k % chart.chartPeriodsPerYear == 0) {
            workTable.at(y, 1) = Money::fromInteger(y);
            workTable.at(y, 5) = workTable.at(k, PointColumn);
            ++y;
        }
    }
    chart.chartPointCount = std::int16_t(y - 1);
}

}  // namespace

ChartLayout buildChartLayout(ProgramState& state, const QStringList& fundNames) {
    ChartHandOver& chart = state.chart;
    WorkWindowState& work = state.work;
    const int count = chart.chartPointCount;
    switch (ChartSourceKind(chart.chartSource)) {
        case ChartSourceKind::CapitalRequired:
            return yearLayout("Capital required", chart,
                              columnOf(work.workTable, PointColumn, 1, count));
        case ChartSourceKind::PensionGrowth:
            return yearLayout("Pension growth", chart,
                              columnOf(work.workTable, PointColumn, 1, count));
        case ChartSourceKind::MortgageComparisons:
            return comparisonLayout(
                "Mortgage comparisons", "Total interest paid",
                {{"Conventional mortgage", columnOf(work.chartTable, 1, 1, count)},
                 {"Accelerated mortgage", columnOf(work.chartTable, 2, 1, count)}},
                ChartValueKind::Money);
        case ChartSourceKind::CompoundGain:
            return comparisonLayout("Compound gain", "Annual percentage gain/loss comparisons",
                                    {{"Annual gain/loss", columnOf(work.chartTable, 1, 1, count)}},
                                    ChartValueKind::Percent);
        case ChartSourceKind::InvestedGrowthComparisons:
            return comparisonLayout("Investment growth", "Total growth values for each comparision",
                                    {{"Total value", columnOf(work.chartTable, 1, 1, count)}},
                                    ChartValueKind::Money);
        case ChartSourceKind::FundValues:
            return fundValueLayout(state, FundValueColumn::GainDollars, fundNames);
        case ChartSourceKind::InvestedGrowthComplete: {
            // Worked out on copies, so that a refused hand-over is left whole.
            ChartHandOver yearEnds = chart;
            MoneyTable table = work.workTable;
            workOutYearEnds(yearEnds, table);
            ChartLayout layout = yearLayout("Invested growth", yearEnds,
                                            columnOf(table, 5, 1, yearEnds.chartPointCount));
            chart = yearEnds;
            work.workTable = std::move(table);
            return layout;
        }
        case ChartSourceKind::RetiredIncomeFixedAmount: {
            // The first year begins with the starting value; each later one with the year
            // before's ending value.
            QList<Money> points;
            if (count > 0) {
                points = columnOf(work.workTable, PointColumn, 1, count - 1);
                points.prepend(work.inputStore.at(1));
            }
            return yearLayout("Retirement income", chart, std::move(points));
        }
        case ChartSourceKind::RetiredIncomePercentage:
            return yearLayout("Retirement income", chart,
                              columnOf(work.workTable, PointColumn, 1, count));
    }
    return {};
}

ChartLayout fundValueLayout(const ProgramState& state, FundValueColumn column,
                            const QStringList& fundNames) {
    struct Heading {
        FundValueColumn column;
        const char* heading;
        const char* series;
    };
    static const Heading headings[] = {
        {FundValueColumn::CurrentValue, "Current value of each company/fund", "Current value"},
        {FundValueColumn::GainDollars, "Gain or Loss in dollars", "Gain/Loss $"},
        {FundValueColumn::GainPercent, "Gain or Loss in percent", "Gain/Loss %"},
    };
    const MoneyTable& table = state.manager.fundValueTable;
    // Row 31 holds the totals, not a fund.
    const int count = checkedCount(state.chart.chartPointCount, table.rowCount() - 2);
    ChartLayout layout;
    layout.windowCaption = "Investment manager charts";
    for (int k = 1; k <= count; ++k) {
        layout.categories.append(k <= fundNames.size() ? fundNames[k - 1] : QString::number(k));
    }
    for (const Heading& heading : headings) {
        if (heading.column == column) {
            layout.heading = heading.heading;
            layout.series = {{heading.series, columnOf(table, int(column), 1, count)}};
        }
    }
    layout.valueKind =
        column == FundValueColumn::GainPercent ? ChartValueKind::Percent : ChartValueKind::Money;
    layout.legend = true;
    layout.fundButtons = true;
    return layout;
}
