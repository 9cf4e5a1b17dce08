#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "../manager/fund_fixtures.h"
#include "../support/chart_window.h"
#include "../support/dialog_script.h"
#include "../support/manager_driver.h"
#include "manager/fund_database.h"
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

QTEST_MAIN(TestChartManager)
#include "tst_chart_manager.moc"
