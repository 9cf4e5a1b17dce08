#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "../support/chart_window.h"
#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "../support/fund_fixtures.h"
#include "../support/manager_driver.h"
#include "funds/fund_database.h"
#include "state/program_state.h"

namespace {

constexpr int CurrentValueTab = 4;

}  // namespace

// "&Graph" on the investment manager's Current value tab.
class TestChartManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_driver.reset(); }
    void graphNeedsAValuation();
    void valuationChartsEachFundWithItsThreeButtons();

private:
    std::unique_ptr<ManagerDriver> m_driver;
};

void TestChartManager::init() {
    programState() = ProgramState();
    m_driver = std::make_unique<ManagerDriver>();
    QVERIFY(m_driver->open());
    FundDatabase& database = fundDatabase();
    addFunds(database, {"Zeta Growth", "Alpha Income"});
    QVERIFY(database.addRecord(purchase(1, QDate(2020, 1, 6), 10)));
    QVERIFY(database.addRecord(purchase(2, QDate(2021, 3, 1), 20)));
    m_driver->clickTab(CurrentValueTab);
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), CurrentValueTab);
}

void TestChartManager::graphNeedsAValuation() {
    // Nothing valued yet: the report box is empty.
    QVERIFY(m_driver->control<QPlainTextEdit>("CVResults")->toPlainText().isEmpty());
    ShownChart shown;
    DialogScript script({readChartWindow(shown)});

    m_driver->click("CVGraph");

    QCOMPARE(script.messages, QList<int>{4});
    QCOMPARE(script.seen, QStringList());
    QCOMPARE(programState().chart.chartSource, 0);
}

void TestChartManager::valuationChartsEachFundWithItsThreeButtons() {
    // Listed by name: Alpha Income (10 shares bought for 200.00) first, valued at 25.00; then
    // Zeta Growth (10 for 100.00) at 8.00.
    QTest::mouseClick(m_driver->control<QLineEdit>("CVInPrice_0"), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    DialogScript calculation;
    m_driver->click("CVCalc");
    QCOMPARE(calculation.messages, QList<int>());
    QVERIFY(!m_driver->control<QPlainTextEdit>("CVResults")->toPlainText().isEmpty());

    QList<ShownChart> charts;
    ShownChart last;
    DialogScript script({readChartWindow(last, [&charts](QDialog* window) {
        charts.append(readChart(window));
        for (const char* button : {"CVTotValue", "CVGainPercent", "CVGainDollars"}) {
            QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
            charts.append(readChart(window));
        }
    })});
    m_driver->click("CVGraph");

    QCOMPARE(script.seen, QStringList{"TqGraph"});
    QCOMPARE(script.messages, QList<int>());
    QCOMPARE(programState().chart.chartSource, 8);
    QCOMPARE(charts.size(), 4);
    const QStringList headings = {"Gain or Loss in dollars", "Current value of each company/fund",
                                  "Gain or Loss in percent", "Gain or Loss in dollars"};
    const QList<QList<double>> values = {{50, -20}, {250, 80}, {25, -20}, {50, -20}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(charts[i].caption, "Investment manager charts");
        QCOMPARE(charts[i].heading, headings[i]);
        QCOMPARE(charts[i].categoryLabels, (QStringList{"Alpha Income", "Zeta Growth"}));
        QCOMPARE(charts[i].values, QList<QList<double>>{values[i]});
        QCOMPARE(charts[i].buttons, (QStringList{"TqGExit", "TqGPrint", "CVGainDollars",
                                                 "CVGainPercent", "CVTotValue"}));
        QVERIFY(charts[i].legend);
    }
    QVERIFY(charts[2].valueLabels.last().endsWith(u'%'));
}

QTEST_MAIN(TestChartManager)
#include "tst_chart_manager.moc"
