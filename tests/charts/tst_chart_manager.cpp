#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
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
    void fundNamesShownAsTyped();

private:
    std::unique_ptr<ManagerDriver> m_driver;
};

void TestChartManager::init() {
    // The program state is shared by the whole process, so it is replaced before the window is
    // built. The first test counts on chartSource still being 0 after its click.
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
    // Message 4 came instead of the chart window, so the readChartWindow step was left unused.
    QCOMPARE(script.seen, QStringList());
    QCOMPARE(programState().chart.chartSource, 0);
}

void TestChartManager::valuationChartsEachFundWithItsThreeButtons() {
    // Listed by name: Alpha Income (10 shares bought for 200.00) first, valued at 25.00; then
    // Zeta Growth (10 for 100.00) at 8.00.
    QTest::mouseClick(m_driver->control<QLineEdit>("CVInPrice_0"), Qt::LeftButton);
    // The focus is looked up anew for each entry: Return has to move it on from Alpha Income's
    // price box, so that the 8 lands in Zeta Growth's.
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
        // Read before a button is pressed and again after each press: four charts, copied because
        // the same window is redrawn.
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
    // Alpha Income: 10 × 25 = 250, a gain of 50 on 200, or 25 percent. Zeta Growth: 10 × 8 = 80, a
    // loss of 20 on 100, or -20 percent.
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

void TestChartManager::fundNamesShownAsTyped() {
    // Funds 3 and 4 beside the two of init(), sorted in before them.
    const QStringList names{"<i>Bond</i> & Co", "Gold & Precious Metals"};
    FundDatabase& database = fundDatabase();
    addFunds(database, names);
    QVERIFY(database.addRecord(purchase(3, QDate(2022, 1, 3), 10)));
    QVERIFY(database.addRecord(purchase(4, QDate(2022, 1, 4), 10)));
    m_driver->clickTab(2);
    auto* funds = m_driver->control<QComboBox>("EFunds");
    QCOMPARE(funds->itemText(0), names[0]);
    QCOMPARE(funds->itemText(2), names[1]);
    m_driver->clickTab(3);
    auto* list = m_driver->control<QListWidget>("DDispFunds");
    QCOMPARE(list->item(0)->text(), names[0]);
    QCOMPARE(list->item(2)->text(), names[1]);

    m_driver->clickTab(CurrentValueTab);
    for (int row : {0, 2}) {
        // What a reader of the label gets is its text as displayed.
        const QWidget* label = m_driver->control("CVFundName_" + QString::number(row));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(label))
                     ->text(QAccessible::Name),
                 names[row / 2]);
        auto* price = m_driver->control<QLineEdit>("CVInPrice_" + QString::number(row));
        QTest::mouseClick(price, Qt::LeftButton);
        QTest::keyClicks(price, "20");
        QTest::keyClick(price, Qt::Key_Return);
    }
    for (int row : {1, 3}) {
        auto* price = m_driver->control<QLineEdit>("CVInPrice_" + QString::number(row));
        QTest::mouseClick(price, Qt::LeftButton);
        QTest::keyClicks(price, "5");
        QTest::keyClick(price, Qt::Key_Return);
    }
    DialogScript calculation;
    m_driver->click("CVCalc");
    QCOMPARE(calculation.messages, QList<int>());

    ShownChart shown;
    QString tip;
    DialogScript script({readChartWindow(shown, [&tip](QDialog* window) {
        auto* view = window->findChild<QChartView*>("MSChart1");
        auto* series = view->chart()->series().constFirst();
        // The first fund's bar, a gain of 100.00.
        const QPoint at = view->mapFromScene(view->chart()->mapToPosition(QPointF(0, 50), series));
        QTest::mouseMove(window->windowHandle(), view->viewport()->mapTo(window, at));
        if (QTest::qWaitFor([] { return QToolTip::isVisible(); })) {
            QTextDocument shownTip;
            shownTip.setHtml(QToolTip::text());
            tip = Qt::mightBeRichText(QToolTip::text()) ? shownTip.toPlainText() : QToolTip::text();
        }
    })});
    m_driver->click("CVGraph");
    QCOMPARE(script.seen, QStringList{"TqGraph"});
    QCOMPARE(shown.categoryLabels,
             (QStringList{names[0], "Alpha Income", names[1], "Zeta Growth"}));
    QCOMPARE(tip, names[0] + ": $100.00");
}

QTEST_MAIN(TestChartManager)
#include "tst_chart_manager.moc"
