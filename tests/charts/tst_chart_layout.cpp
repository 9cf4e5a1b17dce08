#include <QTest>
#include <stdexcept>

#include "../support/fund_fixtures.h"
#include "chartdata/chart_labels.h"
#include "chartdata/chart_layout.h"
#include "funds/current_value.h"
#include "funds/manager_session.h"
#include "state/program_state.h"

Q_DECLARE_METATYPE(QList<Money>)

namespace {

using Points = QList<QList<Money>>;

// Expected figures take the same way from double to Money as the tables in filledState, so both
// sides are rounded alike.
Money m(double value) {
    return Money::fromDouble(value);
}

// A hand-over whose every column tells where a figure came from: WorkTable row r holds r in
// column 1, 1000·r + 0.25 in column 4 and -r elsewhere; ChartTable row r holds 10·r + 0.5 in
// column 1 and 7·r in column 2; FundValueTable row k holds 100·k + column.
ProgramState filledState(int source, int count) {
    // For instance, work row 12 holds 12 in column 1 and 12,000.25 in column 4, chart row 2 holds
    // 20.5 and 14, and fund row 2 holds 204 in column 4.
    ProgramState state;
    // The chart fields have 16 bits, hence the casts. The counts used here, up to 600 with the
    // period rows, fit.
    state.chart.chartSource = std::int16_t(source);
    state.chart.chartPointCount = std::int16_t(count);
    state.chart.chartCaption = "Growth over ";
    MoneyTable& work = state.work.workTable;
    for (int r = 0; r < work.rowCount(); ++r) {
        for (int c = 0; c < WorkWindowState::WorkColumns; ++c) {
            work.at(r, c) = Money::fromInteger(-r);
        }
        // Columns 1 and 4 are set after the loop over all columns, which would otherwise overwrite
        // them with -r.
        work.at(r, 1) = Money::fromInteger(r);
        work.at(r, 4) = m(1000.0 * r + 0.25);
    }
    MoneyTable& comparisons = state.work.chartTable;
    for (int r = 0; r < comparisons.rowCount(); ++r) {
        comparisons.at(r, 1) = m(10.0 * r + 0.5);
        comparisons.at(r, 2) = Money::fromInteger(7 * r);
    }
    MoneyTable& funds = state.manager.fundValueTable;
    for (int k = 0; k < funds.rowCount(); ++k) {
        for (int c = 0; c < ManagerState::FundValueColumns; ++c) {
            funds.at(k, c) = Money::fromInteger(100 * k + c);
        }
    }
    // The starting value, which source 10 charts as its first point. No work table cell holds this
    // amount, so it cannot be mistaken for one.
    state.work.inputStore[1] = m(123456.78);
    return state;
}

// Turns row numbers into the points expected from them: {1, 2, 3} gives 1,000.25, 2,000.25 and
// 3,000.25.
QList<Money> workColumn4(QList<int> rows) {
    QList<Money> points;
    for (const int r : rows) {
        points.append(m(1000.0 * r + 0.25));
    }
    return points;
}

// Begins at 1 because row 0 of the tables is never charted. A last row of 0 gives an empty list.
QList<int> oneTo(int last) {
    QList<int> rows;
    for (int r = 1; r <= last; ++r) {
        rows.append(r);
    }
    return rows;
}

QStringList numbers(int last) {
    QStringList texts;
    for (int r = 1; r <= last; ++r) {
        texts.append(QString::number(r));
    }
    return texts;
}

// Funds count from 1 and this list from 0, so fund 2 is "Beta Growth". There are three names on
// purpose: fundColumns charts a fourth fund.
const QStringList FundNames = {"Alpha Income", "Beta Growth", "Gamma Bonds"};

}  // namespace

class TestChartLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutOfEverySource_data();
    void layoutOfEverySource();
    void completeInvestedGrowthChartsTheYearEnds_data();
    void completeInvestedGrowthChartsTheYearEnds();
    void otherSourcesBuildNothing_data();
    void otherSourcesBuildNothing();
    void refusedHandOverIsLeftWhole_data();
    void refusedHandOverIsLeftWhole();
    void fundChartsOfAValuation();
    void fundColumns_data();
    void fundColumns();
    void valueAxis_data();
    void valueAxis();
    void labels_data();
    void labels();
    void readOut();
};

// Each row gives a source and a point count and spells out the whole layout expected. The inner
// lists of points are in the order of the series names.
void TestChartLayout::layoutOfEverySource_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("categoryTitle");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QStringList>("seriesNames");
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<bool>("legend");

    const QList<Money> threeYears = workColumn4({1, 2, 3});
    QTest::newRow("3 capital required") << 3 << 3 << "Capital required"
                                        << "Growth over 3 Years"
                                        << "Year" << numbers(3) << QStringList{"Capital required"}
                                        << Points{threeYears} << false << false;
    // The heading is the caption, the count and a fixed "Years", even for a single year.
    QTest::newRow("3 capital required, one year")
        << 3 << 1 << "Capital required"
        << "Growth over 1 Years"
        << "Year" << numbers(1) << QStringList{"Capital required"} << Points{workColumn4({1})}
        << false << false;
    QTest::newRow("3 capital required, 40 years")
        << 3 << 40 << "Capital required"
        << "Growth over 40 Years"
        << "Year" << numbers(40) << QStringList{"Capital required"}
        << Points{workColumn4(oneTo(40))} << false << false;
    QTest::newRow("4 pension growth") << 4 << 3 << "Pension growth"
                                      << "Growth over 3 Years"
                                      << "Year" << numbers(3) << QStringList{"Pension growth"}
                                      << Points{threeYears} << false << false;
    // The count means comparisons here, not years, and the heading does not use chartCaption.
    // Columns 1 and 2 of the chart table become one series each, which gives 10.5 and 20.5 beside
    // 7 and 14.
    QTest::newRow("5 mortgage comparisons")
        << 5 << 2 << "Mortgage comparisons"
        << "Total interest paid"
        << "Comparison" << numbers(2)
        << QStringList{"Conventional mortgage", "Accelerated mortgage"}
        << Points{{m(10.5), m(20.5)}, {m(7), m(14)}} << false << true;
    // Reads the same column 1 as the other comparison charts, but as percentages.
    QTest::newRow("6 compound gain")
        << 6 << 3 << "Compound gain"
        << "Annual percentage gain/loss comparisons"
        << "Comparison" << numbers(3) << QStringList{"Annual gain/loss"}
        << Points{{m(10.5), m(20.5), m(30.5)}} << true << true;
    QTest::newRow("7 invested growth comparisons")
        << 7 << 10 << "Investment growth"
        << "Total growth values for each comparision"
        << "Comparison" << numbers(10) << QStringList{"Total value"}
        << Points{{m(10.5), m(20.5), m(30.5), m(40.5), m(50.5), m(60.5), m(70.5), m(80.5), m(90.5),
                   m(100.5)}}
        << false << true;
    // The first chart for funds shows the gain in money, column 4 of the fund table, so fund 1
    // gives 104. The names speak for themselves, so the category title is empty.
    QTest::newRow("8 fund gains") << 8 << 3 << "Investment manager charts"
                                  << "Gain or Loss in dollars"
                                  << "" << FundNames << QStringList{"Gain/Loss $"}
                                  << Points{{Money::fromInteger(104), Money::fromInteger(204),
                                             Money::fromInteger(304)}}
                                  << false << true;
    // This source charts the balance at the beginning of each year. Year 1 is the starting value,
    // and each later year takes the closing value of the year before, so three years need table
    // rows 1 and 2 and leave row 3 out.
    QTest::newRow("10 retired income, fixed amount")
        << 10 << 3 << "Retirement income"
        << "Growth over 3 Years"
        << "Year" << numbers(3) << QStringList{"Retirement income"}
        << Points{QList<Money>{m(123456.78)} + workColumn4({1, 2})} << false << false;
    // One year needs the starting value alone and no table row.
    QTest::newRow("10 retired income, fixed amount, one year")
        << 10 << 1 << "Retirement income"
        << "Growth over 1 Years"
        << "Year" << numbers(1) << QStringList{"Retirement income"} << Points{{m(123456.78)}}
        << false << false;
    // The fortieth point comes from row 39, one row less than source 3 needs for as many years.
    QTest::newRow("10 retired income, fixed amount, 40 years")
        << 10 << 40 << "Retirement income"
        << "Growth over 40 Years"
        << "Year" << numbers(40) << QStringList{"Retirement income"}
        << Points{QList<Money>{m(123456.78)} + workColumn4(oneTo(39))} << false << false;
    // Under the percentage option the points are the closing values, so row 3 is charted and the
    // starting value is not.
    QTest::newRow("11 retired income, percentage")
        << 11 << 3 << "Retirement income"
        << "Growth over 3 Years"
        << "Year" << numbers(3) << QStringList{"Retirement income"} << Points{threeYears} << false
        << false;
}

void TestChartLayout::layoutOfEverySource() {
    QFETCH(int, source);
    QFETCH(int, count);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    QFETCH(QString, categoryTitle);
    QFETCH(QStringList, categories);
    QFETCH(QStringList, seriesNames);
    QFETCH(Points, points);
    QFETCH(bool, percent);
    QFETCH(bool, legend);

    ProgramState state = filledState(source, count);
    const ChartLayout layout = buildChartLayout(state, FundNames);

    QCOMPARE(layout.windowCaption, caption);
    QCOMPARE(layout.heading, heading);
    QCOMPARE(layout.categoryTitle, categoryTitle);
    QCOMPARE(layout.categories, categories);
    // A failed QCOMPARE leaves the function, so the loop below never indexes a series that is not
    // there.
    QCOMPARE(layout.series.size(), seriesNames.size());
    for (qsizetype i = 0; i < seriesNames.size(); ++i) {
        QCOMPARE(layout.series[i].name, seriesNames[i]);
        QCOMPARE(layout.series[i].points, points[i]);
    }
    QCOMPARE(layout.valueKind == ChartValueKind::Percent, percent);
    QCOMPARE(layout.legend, legend);
    QCOMPARE(layout.fundButtons, source == 8);
    // Only the year-end chart changes the hand-over.
    const ProgramState before = filledState(source, count);
    QCOMPARE(state.chart.chartPointCount, before.chart.chartPointCount);
    for (int r = 0; r < WorkWindowState::WorkRows; ++r) {
        // Columns 1 and 5 are the ones that the year-end chart of source 9 writes.
        QCOMPARE(state.work.workTable.at(r, 1), before.work.workTable.at(r, 1));
        QCOMPARE(state.work.workTable.at(r, 5), before.work.workTable.at(r, 5));
    }
}

// The years charted follow from the period rows and the periods per year. The rows expected are
// the last period of each whole year.
void TestChartLayout::completeInvestedGrowthChartsTheYearEnds_data() {
    QTest::addColumn<int>("yearsGiven");  // ChartPointCount as the calculation left it
    QTest::addColumn<int>("periodsPerYear");
    QTest::addColumn<int>("periodRows");
    QTest::addColumn<QList<int>>("yearEndRows");

    QTest::newRow("monthly, 10 years")
        << 10 << 12 << 120 << QList<int>{12, 24, 36, 48, 60, 72, 84, 96, 108, 120};
    // 10 quarters make 2 whole years, so rows 4 and 8 are charted and the quarters in rows 9 and
    // 10 are left out.
    QTest::newRow("quarterly, part of a year left over") << 2 << 4 << 10 << QList<int>{4, 8};
    QTest::newRow("annually, 1 year") << 1 << 1 << 1 << QList<int>{1};
    // The longest case reaches row 12 · 40 = 480 of the work table.
    QList<int> monthlyForty;
    for (int year = 1; year <= 40; ++year) {
        monthlyForty.append(12 * year);
    }
    QTest::newRow("monthly, 40 years") << 40 << 12 << 480 << monthlyForty;
    // Five months contain no year end. The layout still has its one series, but without points,
    // and the heading says 0 years.
    QTest::newRow("less than a year") << 0 << 12 << 5 << QList<int>{};
}

void TestChartLayout::completeInvestedGrowthChartsTheYearEnds() {
    QFETCH(int, yearsGiven);
    QFETCH(int, periodsPerYear);
    QFETCH(int, periodRows);
    QFETCH(QList<int>, yearEndRows);

    ProgramState state = filledState(9, yearsGiven);
    state.chart.chartPeriodsPerYear = std::int16_t(periodsPerYear);
    state.chart.chartRowCount = std::int16_t(periodRows);
    state.chart.chartCaption = "Investment growth over ";
    // Copied after the period fields are set, so any later difference comes from buildChartLayout.
    const ProgramState before = state;

    const ChartLayout layout = buildChartLayout(state, {});

    const int years = int(yearEndRows.size());
    QCOMPARE(layout.windowCaption, "Invested growth");
    QCOMPARE(layout.heading, QString("Investment growth over %1 Years").arg(years));
    QCOMPARE(layout.categories, numbers(years));
    QCOMPARE(layout.series.size(), 1);
    QCOMPARE(layout.series[0].points, workColumn4(yearEndRows));
    QVERIFY(!layout.legend);
    // The hand-over now holds the year ends: the count, and in rows 1..years the year in column
    // 1 and its value in column 5. Nothing else changed.
    QCOMPARE(state.chart.chartPointCount, years);
    for (int r = 0; r < WorkWindowState::WorkRows; ++r) {
        // Row 0 stays as it was, and so do the rows after the last year.
        const bool yearRow = r >= 1 && r <= years;
        QCOMPARE(state.work.workTable.at(r, 1),
                 yearRow ? Money::fromInteger(r) : before.work.workTable.at(r, 1));
        // With monthly periods row 1 receives the figure of row 12, which is 12,000.25, and row 2
        // that of row 24.
        QCOMPARE(state.work.workTable.at(r, 5),
                 yearRow ? m(1000.0 * yearEndRows[r - 1] + 0.25) : before.work.workTable.at(r, 5));
        // Column 4 holds the period values from which the points are read. It has to survive, or a
        // second build would start from figures already replaced.
        for (const int c : {0, 2, 3, 4}) {
            QCOMPARE(state.work.workTable.at(r, c), before.work.workTable.at(r, c));
        }
    }
    // A second build works out the year ends from these two fields again, so they must not be
    // turned into years as the count is.
    QCOMPARE(state.chart.chartRowCount, periodRows);
    QCOMPARE(state.chart.chartPeriodsPerYear, periodsPerYear);

    // Built again, as the next opening of the window does: the same chart.
    const ChartLayout again = buildChartLayout(state, {});
    QCOMPARE(again.series[0].points, layout.series[0].points);
    QCOMPARE(state.chart.chartPointCount, years);
}

// Sources without a chart of their own, among them a negative one.
void TestChartLayout::otherSourcesBuildNothing_data() {
    QTest::addColumn<int>("source");
    QTest::newRow("0, after a change of tab") << 0;
    QTest::newRow("2") << 2;
    QTest::newRow("12") << 12;
    QTest::newRow("-3") << -3;
}

// An unknown source is no error: the layout comes back empty, without a caption or fund buttons,
// and the count stays. Figures that do not fit their table throw instead, as
// refusedHandOverIsLeftWhole checks.
void TestChartLayout::otherSourcesBuildNothing() {
    QFETCH(int, source);
    ProgramState state = filledState(source, 3);
    const ChartLayout layout = buildChartLayout(state, FundNames);
    QVERIFY(layout.isEmpty());
    QVERIFY(layout.heading.isEmpty());
    QVERIFY(layout.windowCaption.isEmpty());
    QVERIFY(!layout.fundButtons);
    QCOMPARE(state.chart.chartPointCount, 3);
}

// The limit depends on what a source reads. Source 3 with 501 years and source 10 with 502 both
// reach for work row 501, since source 10 takes its first point from the starting value.
void TestChartLayout::refusedHandOverIsLeftWhole_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("periodsPerYear");
    QTest::addColumn<int>("periodRows");

    QTest::newRow("years beyond the work table") << 3 << 501 << 0 << 0;
    QTest::newRow("negative count") << 4 << -1 << 0 << 0;
    QTest::newRow("fixed amount, years beyond the table") << 10 << 502 << 0 << 0;
    QTest::newRow("comparisons beyond the chart table") << 6 << 22 << 0 << 0;
    QTest::newRow("mortgage comparisons beyond the chart table") << 5 << 30 << 0 << 0;
    QTest::newRow("funds reaching the totals row") << 8 << 31 << 0 << 0;
    QTest::newRow("no periods in a year") << 9 << 10 << 0 << 120;
    // The years given would fit; it is the 600 period rows that reach past the table.
    QTest::newRow("periods beyond the work table") << 9 << 10 << 12 << 600;
}

// The state has to be checked before the first write. An exception halfway through would leave a
// table in which some rows are years and others still periods.
void TestChartLayout::refusedHandOverIsLeftWhole() {
    QFETCH(int, source);
    QFETCH(int, count);
    QFETCH(int, periodsPerYear);
    QFETCH(int, periodRows);

    ProgramState state = filledState(source, count);
    state.chart.chartPeriodsPerYear = std::int16_t(periodsPerYear);
    state.chart.chartRowCount = std::int16_t(periodRows);
    const ProgramState before = state;

    // The base class is named, so any standard exception will do.
    QVERIFY_THROWS_EXCEPTION(std::exception, buildChartLayout(state, FundNames));

    QCOMPARE(state.chart.chartPointCount, count);
    QCOMPARE(state.chart.chartSource, source);
    // Compares every cell, because a partial change could sit in any row or column.
    for (int r = 0; r < WorkWindowState::WorkRows; ++r) {
        for (int c = 0; c < WorkWindowState::WorkColumns; ++c) {
            QCOMPARE(state.work.workTable.at(r, c), before.work.workTable.at(r, c));
        }
    }
}

// The column travels as an int, since the expected points are worked out from its number. It is
// turned back into a FundValueColumn for the call.
void TestChartLayout::fundColumns_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("seriesName");
    QTest::addColumn<bool>("percent");

    QTest::newRow("current value")
        << int(FundValueColumn::CurrentValue) << "Current value of each company/fund"
        << "Current value" << false;
    QTest::newRow("gain or loss in percent")
        << int(FundValueColumn::GainPercent) << "Gain or Loss in percent"
        << "Gain/Loss %" << true;
    QTest::newRow("gain or loss in money")
        << int(FundValueColumn::GainDollars) << "Gain or Loss in dollars"
        << "Gain/Loss $" << false;
}

void TestChartLayout::fundColumns() {
    QFETCH(int, column);
    QFETCH(QString, heading);
    QFETCH(QString, seriesName);
    QFETCH(bool, percent);

    // Four funds and three names: a fund without a name is shown by its number.
    const ProgramState state = filledState(8, 4);
    // Takes the column directly and works on a constant state, unlike buildChartLayout, so
    // switching between the fund charts cannot alter the figures.
    const ChartLayout layout = fundValueLayout(state, FundValueColumn(column), FundNames);

    QCOMPARE(layout.windowCaption, "Investment manager charts");
    QCOMPARE(layout.heading, heading);
    QCOMPARE(layout.categories, FundNames + QStringList{"4"});
    QCOMPARE(layout.series.size(), 1);
    QCOMPARE(layout.series[0].name, seriesName);
    QList<Money> expected;
    for (int k = 1; k <= 4; ++k) {
        // The last digits name the column: for fund 3, gain in money, column 4, gives 304.
        expected.append(Money::fromInteger(100 * k + column));
    }
    QCOMPARE(layout.series[0].points, expected);
    QCOMPARE(layout.valueKind == ChartValueKind::Percent, percent);
    QVERIFY(layout.legend);
    QVERIFY(layout.fundButtons);
}

// Runs a real valuation into the chart, which shows that the columns calculateCurrentValues fills
// are the ones the layout reads.
void TestChartLayout::fundChartsOfAValuation() {
    // Alpha: 100 shares for 1,000.00 and 50.00 fees, now at 12.00; Beta: 10 for 200.00, now at
    // 15.00.
    FundDatabase database;
    addFunds(database, {"Alpha Income", "Beta Growth"});
    // The last three arguments are price, shares and fees: 100 · 10.00 + 50.00 makes a cost of
    // 1,050.00.
    QVERIFY(database.addRecord(
        enteredRecord(1, TransactionType::Bought, QDate(2020, 2, 3), 10, 100, 50)));
    QVERIFY(
        database.addRecord(enteredRecord(2, TransactionType::Bought, QDate(2021, 5, 6), 20, 10)));
    ProgramState state;
    MoneyTable& table = state.manager.fundValueTable;
    // Prices are an input of the valuation, so they have to be in the table before
    // calculateCurrentValues runs.
    table.at(1, FundValues::Price) = Money::fromInteger(12);
    table.at(2, FundValues::Price) = Money::fromInteger(15);
    QString report;
    QCOMPARE(calculateCurrentValues(database, table, state.chart, report), Message::None);
    // buildChartLayout goes by the source, so this has to be set before the call below.
    state.chart.chartSource = std::int16_t(ChartSourceKind::FundValues);
    const QStringList names = fundNamesOf(database);

    const ChartLayout gains = buildChartLayout(state, names);
    QCOMPARE(gains.categories, (QStringList{"Alpha Income", "Beta Growth"}));
    // Fees count as cost: 1,200.00 - 1,050.00 is a gain of 150.00 for Alpha, and 150.00 - 200.00 a
    // loss of 50.00 for Beta.
    QCOMPARE(gains.series[0].points, (QList<Money>{m(150), m(-50)}));
    QCOMPARE(fundValueLayout(state, FundValueColumn::CurrentValue, names).series[0].points,
             (QList<Money>{m(1200), m(150)}));
    // The percent as kept, to four decimals; the report shows it as 14.29.
    QCOMPARE(fundValueLayout(state, FundValueColumn::GainPercent, names).series[0].points,
             (QList<Money>{m(150.0 / 1050 * 100), m(-25)}));
}

// The ends of the axis are whole multiples of the step, and 0 always belongs to it, whatever the
// values are.
void TestChartLayout::valueAxis_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");

    // The largest value, 150,000, lies between two steps of 20,000, so the axis goes on to
    // 160,000. That makes nine ticks, the most that valueAxis allows.
    QTest::newRow("money, from 0")
        << QList<double>{12000, 95000.5, 150000} << 0.0 << 160000.0 << 20000.0 << 0;
    // -210 is widened to -250 and 60 to 100, both multiples of 50.
    QTest::newRow("a loss reaches below 0")
        << QList<double>{60, -30, -120, -210} << -250.0 << 100.0 << 50.0 << 0;
    QTest::newRow("only losses end at 0") << QList<double>{-5, -12.5} << -14.0 << 0.0 << 2.0 << 0;
    // A value that falls on a step ends the axis itself. Steps of 0.05 need two decimals to be
    // told apart.
    QTest::newRow("small percentages") << QList<double>{0.12, 0.35} << 0.0 << 0.35 << 0.05 << 2;
    // Without a range no step could be derived, so the axis runs from 0 to 1. An empty list gives
    // the same.
    QTest::newRow("nothing but zeros") << QList<double>{0, 0} << 0.0 << 1.0 << 0.2 << 1;
    QTest::newRow("no values") << QList<double>{} << 0.0 << 1.0 << 0.2 << 1;
    QTest::newRow("the largest money") << QList<double>{9.2e14} << 0.0 << 1e15 << 2e14 << 0;
}

void TestChartLayout::valueAxis() {
    QFETCH(QList<double>, values);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);

    const ValueAxisScale scale = valueAxisScale(values);
    QCOMPARE(scale.minimum, minimum);
    QCOMPARE(scale.maximum, maximum);
    QCOMPARE(scale.step, step);
    QCOMPARE(scale.decimals, decimals);
    const QList<double> ticks = scale.ticks();
    QVERIFY(ticks.size() <= 9);
    QCOMPARE(ticks.first(), minimum);
    // qFuzzyCompare works relative to the size of its arguments and is of no use near 0, where the
    // axis of pure losses ends. Adding 1 to both sides avoids that, and small rounding errors in
    // the last tick are tolerated.
    QVERIFY(qFuzzyCompare(ticks.last() + 1, maximum + 1));
    // The comparison is exact, so the tick at 0 must be 0 itself and not a tiny remainder of added
    // steps.
    QVERIFY(ticks.contains(0.0));
}

// Each row gives two texts for one value: the axis label with the decimals of the scale, and the
// point text, which has two decimals in every case.
void TestChartLayout::labels_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("point");

    QTest::newRow("money") << 125000.0 << 0 << false << "$"
                           << "$125,000"
                           << "$125,000.00";
    QTest::newRow("zero") << 0.0 << 0 << false << "$"
                          << "$0"
                          << "$0.00";
    // The minus sign stands before the currency symbol, and the half in 1,234.5 is rounded away
    // from zero to 1,235.
    QTest::newRow("a loss") << -1234.5 << 0 << false << "$"
                            << "-$1,235"
                            << "-$1,234.50";
    QTest::newRow("another currency") << 50.0 << 1 << false << "€"
                                      << "€50.0"
                                      << "€50.00";
    // Percentages leave the currency symbol out, although it is passed in.
    QTest::newRow("percent") << 14.8698 << 2 << true << "$"
                             << "14.87%"
                             << "14.87%";
    QTest::newRow("a percent loss") << -25.0 << 0 << true << "$"
                                    << "-25%"
                                    << "-25.00%";
}

void TestChartLayout::labels() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, percent);
    QFETCH(QString, symbol);
    QFETCH(QString, axis);
    QFETCH(QString, point);

    const ChartValueKind kind = percent ? ChartValueKind::Percent : ChartValueKind::Money;
    QCOMPARE(axisLabel(value, decimals, kind, symbol), axis);
    QCOMPARE(pointText(Money::fromDouble(value), kind, symbol), point);
}

void TestChartLayout::readOut() {
    ProgramState state = filledState(5, 2);
    const ChartLayout mortgages = buildChartLayout(state, {});
    // Series and point are counted from 0, while the text counts from 1. Point 1 of series 1 is
    // chart row 2, column 2, which holds 7 · 2 = 14. With two series the text names the one that
    // is meant.
    QCOMPARE(pointReadOut(mortgages, 1, 1, "$"), "Comparison 2, Accelerated mortgage: $14.00");

    state = filledState(3, 25);
    const ChartLayout years = buildChartLayout(state, {});
    // A chart with a single series leaves out its name and gives category title, category and
    // value.
    QCOMPARE(pointReadOut(years, 0, 24, "$"), "Year 25: $25,000.25");

    state = filledState(8, 2);
    const ChartLayout funds = fundValueLayout(state, FundValueColumn::GainPercent, FundNames);
    // The category title is empty for funds, so the text starts with the name. 205 is fund row 2,
    // column 5, shown as a percentage.
    QCOMPARE(pointReadOut(funds, 0, 1, "$"), "Beta Growth: 205.00%");
}

// Runs without an application object, as the layout and label functions need no window or event
// loop.
QTEST_APPLESS_MAIN(TestChartLayout)
#include "tst_chart_layout.moc"
