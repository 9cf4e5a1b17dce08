#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <optional>

#include "../support/chart_window.h"
#include "../support/workspace_driver.h"
#include "core/number_patterns.h"
#include "state/program_state.h"

namespace {

const QStringList CalculatorButtons = {"TqGExit", "TqGPrint"};

// The figure in column `field` (counted from 0, blank-separated) of each report line whose first
// field is one of `firsts`, read as the program reads numbers (group commas removed).
QList<double> reportColumn(const QString& report, const QStringList& firsts, int field) {
    QList<double> figures;
    for (const QString& line : report.split(u'\n')) {
        // Columns are padded with blanks; simplified() trims the line and shrinks each run of
        // blanks to one, so split gives one field per figure and no empty ones.
        const QStringList fields = line.simplified().split(u' ');
        // The first field must match whole: "12" does not pick the line of month 120. Lines too
        // short to have the column are passed over.
        if (fields.size() > field && firsts.contains(fields.first())) {
            figures.append(ReadNumber(QString(fields[field]).remove(u',')));
        }
    }
    return figures;
}

// Chart values against report figures, which show them rounded to `shown` (a cent, or a
// thousandth of a percent).
bool sameAsShown(const QList<double>& values, const QList<double>& figures, double shown) {
    // Lists of different length fail here, before the loop indexes both by the same i.
    if (values.size() != figures.size()) {
        qWarning() << values << "beside" << figures;
        return false;
    }
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Rounding moves a figure by at most half its last step: 0.005 for a cent. The 1e-9 keeps
        // a value lying exactly on that half from failing through floating-point error.
        if (std::abs(values[i] - figures[i]) > shown / 2 + 1e-9) {
            qWarning() << values[i] << "beside" << figures[i];
            return false;
        }
    }
    return true;
}

// The multiples of `every` up to `last`, as texts: numbers(3) gives 1, 2, 3 and numbers(25, 5)
// gives 5, 10, 15, 20, 25. They serve both as expected category labels and as the first fields to
// look for in a report.
QStringList numbers(int last, int every = 1) {
    QStringList texts;
    for (int n = every; n <= last; n += every) {
        texts.append(QString::number(n));
    }
    return texts;
}

}  // namespace

class TestChartWorkspace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, ahead of the first init(), so the test settings are in place before a driver is
    // built.
    void initTestCase() { WorkspaceDriver::useTestSettings(); }
    void init();
    // Qt Test uses one object for all the test functions and data rows, so messages left in
    // m_messages would count against the next one.
    void cleanup() {
        m_driver.reset();
        m_messages.clear();
    }
    void compoundGainChartsEachComparisonsRate();
    void investedGrowthChartsTheYearEnds();
    void investedGrowthChartsEachComparisonsTotal();
    void retiredIncomeChartsEachYearsBalance_data();
    void retiredIncomeChartsEachYearsBalance();
    void capitalRequiredEndsAtTheTarget();
    void pensionGrowthChartsEachYearsValue();
    void mortgageComparisonsChartBothTotals();
    void nothingToChartShowsMessage4_data();
    void nothingToChartShowsMessage4();

private:
    // "&Graph": what the chart window showed, none when it did not come.
    std::optional<ShownChart> graph() {
        ShownChart shown;
        // The script must be waiting before the click, since the chart window is read and closed
        // while the click is still being handled.
        DialogScript script({readChartWindow(shown)});
        m_driver->click("AllGraphs");
        // Noted before the early return: when no chart comes, the message shown in its place is
        // what the caller wants to check.
        m_messages += script.messages;
        if (script.seen != QStringList{"TqGraph"}) {
            return std::nullopt;
        }
        return shown;
    }

    // Message numbers met inside graph(), in order of appearance.
    QList<int> m_messages;

    std::unique_ptr<WorkspaceDriver> m_driver;
};

void TestChartWorkspace::init() {
    m_driver = std::make_unique<WorkspaceDriver>();
    QVERIFY(m_driver->open());
}

void TestChartWorkspace::compoundGainChartsEachComparisonsRate() {
    m_driver->clickTab(WorkspaceDriver::CompoundGainTab);
    m_driver->click("CGCalculate");
    m_driver->typeInto("CGInValueNow", "15000");
    // Each calculation adds to the report instead of replacing it, so three runs leave three lines
    // to compare. Only the value now differs between them, and 4000 is low enough to make the last
    // rate a loss.
    m_driver->click("CGCalculate");
    m_driver->typeInto("CGInValueNow", "4000");
    m_driver->click("CGCalculate");

    const std::optional<ShownChart> shown = graph();
    QVERIFY(shown);

    QCOMPARE(shown->caption, "Compound gain");
    QCOMPARE(shown->heading, "Annual percentage gain/loss comparisons");
    QCOMPARE(shown->values.size(), 1);
    // 100 × each annual rate, as the report shows it to three decimals.
    const QList<double> rates = reportColumn(m_driver->results(), {"5"}, 3);
    QCOMPARE(rates.size(), 3);
    QVERIFY(sameAsShown(shown->values[0], rates, 0.001));
    QVERIFY(rates[2] < 0);  // the third investment lost
    QCOMPARE(shown->categoryLabels, numbers(3));
    QVERIFY(shown->valueLabels.last().endsWith(u'%'));
    // With a loss among the rates the value axis has to reach below zero, so its first label is
    // negative.
    QVERIFY(shown->valueLabels.first().startsWith(u'-'));
    QVERIFY(shown->legend);
    QCOMPARE(shown->buttons, CalculatorButtons);
    QVERIFY(m_driver->messages().isEmpty() && m_messages.isEmpty());
}

void TestChartWorkspace::investedGrowthChartsTheYearEnds() {
    m_driver->click("IGInMonthsYrs");
    m_driver->press(Qt::Key_Down);
    m_driver->press(Qt::Key_Down);
    // Makes sure the two key presses reached the monthly setting; the year ends below are looked
    // up by month number.
    QCOMPARE(m_driver->control<QComboBox>("IGInMonthsYrs")->currentText(), "Monthly");
    m_driver->typeInto("IGInYearsInvested", "10");
    m_driver->click("IGCalculate");

    const std::optional<ShownChart> shown = graph();
    QVERIFY(shown);

    QCOMPARE(shown->caption, "Invested growth");
    QCOMPARE(shown->heading, "Investment growth over 10 Years");
    QCOMPARE(shown->values.size(), 1);
    // The value column of the months that close a year; the totals line after them repeats
    // month 120.
    const QList<double> yearEnds = reportColumn(m_driver->results(), numbers(120, 12), 3);
    QCOMPARE(yearEnds.size(), 11);
    // Months 12, 24, up to 120 give ten figures and the totals line an eleventh; mid(0, 10) drops
    // that repeat.
    QVERIFY(sameAsShown(shown->values[0], yearEnds.mid(0, 10), 0.01));
    QCOMPARE(shown->categoryLabels, numbers(10));
    QVERIFY(shown->valueLabels.first().startsWith(u'$'));
    QVERIFY(!shown->legend);
    QCOMPARE(shown->buttons, CalculatorButtons);
    QCOMPARE(programState().chart.chartPointCount, 10);

    // Opened again: the same ten year ends.
    QCOMPARE(graph().value_or(ShownChart()).values, shown->values);
    QVERIFY(m_driver->messages().isEmpty() && m_messages.isEmpty());
}

void TestChartWorkspace::investedGrowthChartsEachComparisonsTotal() {
    m_driver->click("IGResultsChoice_1");
    m_driver->click("IGCalculate");
    // A second calculation with only the growth rate changed gives the chart its second point.
    m_driver->typeInto("IGInIntGrowthRate", "5");
    m_driver->click("IGCalculate");

    const std::optional<ShownChart> shown = graph();
    QVERIFY(shown);

    QCOMPARE(shown->caption, "Investment growth");
    QCOMPARE(shown->heading, "Total growth values for each comparision");
    // The value of each totals line: year 25 after the underline.
    const QList<double> totals = reportColumn(m_driver->results(), {"25"}, 3);
    QCOMPARE(totals.size(), 2);
    QCOMPARE(shown->values.size(), 1);
    QVERIFY(sameAsShown(shown->values[0], totals, 0.01));
    // The rate typed for the second run yields less than the one the calculator began with, so
    // this also shows that the bars stand in order of calculation.
    QVERIFY(totals[0] > totals[1]);
    QCOMPARE(shown->categoryLabels, numbers(2));
    QVERIFY(shown->legend);
    QVERIFY(m_driver->messages().isEmpty() && m_messages.isEmpty());
}

void TestChartWorkspace::retiredIncomeChartsEachYearsBalance_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("years");
    // Tells which end of the year is charted. The report lists ending balances in both cases, so
    // the test has to shift them when this is true.
    QTest::addColumn<bool>("beginsWithTheStartingValue");
    QTest::newRow("annual percentage: each year's ending balance")
        << "RIWDrawalChoice_0"
        << "Retirement ending balance over 20 Years" << 20 << false;
    QTest::newRow("fixed monthly amount: each year's beginning balance")
        << "RIWDrawalChoice_1"
        << "Retirement beginning balance over 17 Years" << 17 << true;
}

void TestChartWorkspace::retiredIncomeChartsEachYearsBalance() {
    QFETCH(QString, option);
    QFETCH(QString, heading);
    QFETCH(int, years);
    QFETCH(bool, beginsWithTheStartingValue);
    m_driver->clickTab(WorkspaceDriver::RetiredIncomeTab);
    m_driver->click(option);
    m_driver->click("RICalculate");

    const std::optional<ShownChart> shown = graph();
    QVERIFY(shown);

    QCOMPARE(shown->caption, "Retirement income");
    QCOMPARE(shown->heading, heading);
    QCOMPARE(shown->values.size(), 1);
    // The value column of the report's years, ending balances.
    QList<double> balances = reportColumn(m_driver->results(), numbers(years), 3);
    QCOMPARE(balances.size(), years);
    if (beginsWithTheStartingValue) {
        const double starting =
            ReadNumber(QString(m_driver->control<QLineEdit>("RIInCurrValue")->text())
                           .remove(u',')
                           .remove(u'$'));
        // A year begins with what the year before ended with. Putting the starting value in front
        // and dropping the last ending turns 17 ending balances into 17 beginning ones: the start,
        // then the endings of years 1 to 16.
        balances.prepend(starting);
        balances.removeLast();
    }
    QVERIFY(sameAsShown(shown->values[0], balances, 0.01));
    // Up to 20 years each year has its label, which covers both rows here; beyond that only each
    // fifth does, as in the 25-year capital chart.
    QCOMPARE(shown->categoryLabels, years > 20 ? numbers(years, 5) : numbers(years));
    QVERIFY(!shown->legend);
    QCOMPARE(shown->buttons, CalculatorButtons);
    QVERIFY(m_driver->messages().isEmpty() && m_messages.isEmpty());
}

void TestChartWorkspace::capitalRequiredEndsAtTheTarget() {
    m_driver->clickTab(WorkspaceDriver::CapitalRequiredTab);
    m_driver->typeInto("CRInTimeInYrs", "25");
    m_driver->click("CRCalculate");

    const std::optional<ShownChart> shown = graph();
    QVERIFY(shown);

    QCOMPARE(shown->caption, "Capital required");
    QCOMPARE(shown->heading, "Growth in capital required over 25 Years");
    QCOMPARE(shown->values.size(), 1);
    const QList<double> values = reportColumn(m_driver->results(), numbers(25), 3);
    QCOMPARE(values.size(), 25);
    QVERIFY(sameAsShown(shown->values[0], values, 0.01));
    const QString target = m_driver->control<QLineEdit>("CRInCapitalReq")->text();
    // The last year's bar must meet the target itself, not merely the rounded report line. The
    // field's text is stripped of commas and the dollar sign before it is read as a number.
    QCOMPARE(shown->values[0].last(), ReadNumber(QString(target).remove(u',').remove(u'$')));
    QCOMPARE(shown->categoryLabels, numbers(25, 5));
    QVERIFY(shown->valueLabels.last().startsWith(u'$'));
    QVERIFY(m_driver->messages().isEmpty() && m_messages.isEmpty());
}

void TestChartWorkspace::pensionGrowthChartsEachYearsValue() {
    m_driver->clickTab(WorkspaceDriver::PensionGrowthTab);
    m_driver->typeInto("PGInNumYearsToRetire", "12");
    m_driver->click("PGCalculate");

    const std::optional<ShownChart> shown = graph();
    QVERIFY(shown);

    QCOMPARE(shown->caption, "Pension growth");
    // The leading blank belongs to the heading and is compared with it.
    QCOMPARE(shown->heading, " Pension growth over 12 Years");
    QCOMPARE(shown->values.size(), 1);
    // This report has its value one column further right than the others read here, hence field 4.
    QVERIFY(sameAsShown(shown->values[0], reportColumn(m_driver->results(), numbers(12), 4), 0.01));
    QCOMPARE(shown->categoryLabels, numbers(12));
    QVERIFY(m_driver->messages().isEmpty() && m_messages.isEmpty());
}

void TestChartWorkspace::mortgageComparisonsChartBothTotals() {
    m_driver->clickTab(WorkspaceDriver::MortgageTablesTab);
    QList<double> conventional, accelerated;
    auto shownTotals = [&] {
        const auto money = [this](const char* label) {
            return ReadNumber(
                m_driver->control<QLabel>(label)->text().trimmed().remove(u',').remove(u'$'));
        };
        // The label read as MTTotIntPaid supplies the accelerated series and MTTotalPmts the
        // conventional one; the checks below depend on this pairing, not on the names.
        conventional.append(money("MTTotalPmts"));
        accelerated.append(money("MTTotIntPaid"));
    };
    m_driver->click("MTCalculate");
    // Read straight after each calculation, because the labels hold only the latest totals while
    // the chart keeps both.
    shownTotals();
    m_driver->typeInto("MTInRate", "6");
    m_driver->click("MTCalculate");
    shownTotals();

    const std::optional<ShownChart> shown = graph();
    QVERIFY(shown);

    QCOMPARE(shown->caption, "Mortgage comparisons");
    QCOMPARE(shown->heading, "Total interest paid");
    QCOMPARE(shown->seriesNames, (QStringList{"Conventional mortgage", "Accelerated mortgage"}));
    // Compared directly, without the allowance sameAsShown makes: the charted totals are the very
    // figures the labels showed.
    QCOMPARE(shown->values, (QList<QList<double>>{conventional, accelerated}));
    // Proves that the typed rate changed the result, so the two points cannot be one calculation
    // charted twice.
    QVERIFY(conventional[1] != conventional[0]);
    QVERIFY(accelerated[0] < conventional[0]);
    QCOMPARE(shown->categoryLabels, numbers(2));
    QVERIFY(shown->legend);
    QCOMPARE(shown->buttons, CalculatorButtons);
    QVERIFY(m_driver->messages().isEmpty() && m_messages.isEmpty());
}

void TestChartWorkspace::nothingToChartShowsMessage4_data() {
    QTest::addColumn<QString>("after");
    QTest::newRow("no calculation") << "";
    QTest::newRow("a change of tab") << "tab";
    QTest::newRow("Clear results") << "ClearResults";
    QTest::newRow("less than a year") << "years 0";
}

void TestChartWorkspace::nothingToChartShowsMessage4() {
    QFETCH(QString, after);
    if (after == "years 0") {
        // Typed before the calculation below, which therefore runs and still leaves no full year
        // to chart.
        m_driver->typeInto("IGInYearsInvested", "0");
    }
    if (!after.isEmpty()) {
        // Except in the first row something has been calculated, so it is the later step, or the
        // zero years, that leaves the chart without data.
        m_driver->click("IGCalculate");
    }
    if (after == "tab") {
        m_driver->clickTab(WorkspaceDriver::CompoundGainTab);
    } else if (after == "ClearResults") {
        m_driver->click("ClearResults");
    }

    QVERIFY(!graph());
    // Exactly one message, number 4; graph() kept it although it returned no chart.
    QCOMPARE(m_messages, QList<int>{4});
}

QTEST_MAIN(TestChartWorkspace)
#include "tst_chart_workspace.moc"
