/*
 * Operates the invested growth tab through its real controls and checks what reaches the boxes,
 * the results, the input store and the chart state. The tests concentrate on what the tab adds to
 * the calculation: default values, the order of the Enter key, the frequency list, and which
 * actions empty the report or end a series of comparisons. The first results option gives a
 * complete report and the second collects comparisons, and the two react differently to later
 * input.
 */
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "../support/calculator_tab_test.h"
#include "../support/workspace_driver.h"
#include "state/program_state.h"

namespace {

const QString Underline = QString(45, u'_');

}  // namespace

class TestInvestedGrowthFrame : public CalculatorTabTest {
    Q_OBJECT
public:
    TestInvestedGrowthFrame() : CalculatorTabTest(WorkspaceDriver::InvestedGrowthTab) {}

private Q_SLOTS:
    void cleanup();
    void defaultsAreShownAsLeavingWouldShowThem();
    void enterMovesThroughTheBoxesToCalculate();
    void typedFiguresGiveTheCompleteReport();
    void wideRateIsCutInTheTextButUsedInFull();
    void firstKeyEmptiesOnlyACompleteReport_data();
    void firstKeyEmptiesOnlyACompleteReport();
    void frequencyIsChosenNotTyped();
    void resultsChoiceEmptiesTheReportButNotTheSeries();
    void helpThenCalculateShowsOnlyTheNewCalculation();
    void tabChangeStartsAgainFromTheDefaults();

private:
    // The type defaults to QWidget for callers that need no more than that; the tests name the
    // concrete class to reach its text or state.
    template <typename T = QWidget>
    T* control(const char* name) const {
        return m_driver->control<T>(name);
    }
    void click(const char* name) { m_driver->click(name); }
    void typeInto(const char* name, const QString& keys) { m_driver->typeInto(name, keys); }
};

// Qt Test calls this after each test function and each data row, which applies the check for
// messages to the whole class. The messages have to be read before the driver is released.
void TestInvestedGrowthFrame::cleanup() {
    // None of these actions shows a message.
    QVERIFY(m_driver->messages().isEmpty());
    m_driver.reset();
}

void TestInvestedGrowthFrame::defaultsAreShownAsLeavingWouldShowThem() {
    QCOMPARE(control<QLineEdit>("IGInBegBal")->text(), "         $.00");
    QCOMPARE(control<QLineEdit>("IGInEachContrib")->text(), "    $1,000.00");
    QCOMPARE(control<QLineEdit>("IGInIntGrowthRate")->text(), "15.00%");
    QCOMPARE(control<QLineEdit>("IGInAnnContribRate")->text(), "  .00%");
    QCOMPARE(control<QLineEdit>("IGInAnninFlatRate")->text(), "  .00%");
    QCOMPARE(control<QLineEdit>("IGInYearsInvested")->text(), "25");
    auto* frequency = control<QComboBox>("IGInMonthsYrs");
    QCOMPARE(frequency->currentText(), "Annually");
    QCOMPARE(frequency->count(), 3);
    QCOMPARE(frequency->itemText(2), "Monthly");
    QVERIFY(control<QRadioButton>("IGResultsChoice_0")->isChecked());
    QCOMPARE(control<QRadioButton>("IGResultsChoice_1")->text(), "Comparison totals");
    // Compares the whole store, so the entries without a box value have to be zero too. The rate
    // is kept as 15, not .15, and entry 3 is 1 while the list shows "Annually".
    const std::vector<Money>& store = programState().work.inputStore;
    const std::vector<Money> expected = {{},
                                         {},
                                         Money::fromInteger(1000),
                                         Money::fromInteger(1),
                                         Money::fromInteger(15),
                                         {},
                                         {},
                                         Money::fromInteger(25),
                                         {}};
    QCOMPARE(store, expected);
}

// Seven presses of Enter starting in the first box have to end on the button, with the frequency
// list as one of the stops.
void TestInvestedGrowthFrame::enterMovesThroughTheBoxesToCalculate() {
    QCOMPARE(
        m_driver->enterOrderFrom("IGInBegBal", 7),
        (QStringList{"IGInEachContrib", "IGInMonthsYrs", "IGInIntGrowthRate", "IGInAnnContribRate",
                     "IGInAnninFlatRate", "IGInYearsInvested", "IGCalculate"}));
    // Enter only moves to the button; nothing was calculated.
    QVERIFY(results().isEmpty());
}

// Changes only the rate and the years; the other figures are the defaults. The 1,000.00 grows to
// 1,200.00, and with the second contribution to 2,640.00. The chart gets one point for each of the
// 2 years.
void TestInvestedGrowthFrame::typedFiguresGiveTheCompleteReport() {
    typeInto("IGInIntGrowthRate", "20");
    typeInto("IGInYearsInvested", "2");
    QCOMPARE(m_driver->focusName(), "IGCalculate");

    click("IGCalculate");

    const QStringList expected = {
        "Beginning balance:                   $.00",
        "Each contribution:              $1,000.00",
        "Frequency of contribution:       Annually",
        "Annual growth rate:                 20.00%",
        "Increase annual contribution:         .00%",
        "Annual inflation rate:                .00%",
        "Number years invested:                  2",
        "",
        "Year     Invested    Int/Growth         Value",
        Underline,
        "  1      1,000.00        200.00      1,200.00",
        "  2      1,000.00        440.00      2,640.00",
        Underline,
        "  2      2,000.00        640.00      2,640.00",
    };
    QCOMPARE(results(), expected.join(u'\n') + u'\n');
    QCOMPARE(programState().chart.chartSource, 9);
    QCOMPARE(programState().chart.chartPointCount, 2);
}

// The rate has room for six characters: "150.00%" has seven and loses its last decimal. Growth of
// 150 % turns 1,000.00 into 2,500.00.
void TestInvestedGrowthFrame::wideRateIsCutInTheTextButUsedInFull() {
    typeInto("IGInIntGrowthRate", "150");
    QCOMPARE(control<QLineEdit>("IGInIntGrowthRate")->text(), "150.0%");
    typeInto("IGInYearsInvested", "1");

    click("IGCalculate");

    const QStringList lines = results().split(u'\n');
    QCOMPARE(lines.at(3), "Annual growth rate:                 150.0%");
    // The text ends in a line break, so the last entry of the list is empty and the totals come
    // just before it.
    QCOMPARE(lines.at(lines.size() - 2), "  1      1,000.00      1,500.00      2,500.00");
}

void TestInvestedGrowthFrame::firstKeyEmptiesOnlyACompleteReport_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("emptied");
    QTest::newRow("complete calculation") << "IGResultsChoice_0" << true;
    QTest::newRow("comparison totals") << "IGResultsChoice_1" << false;
}

// A complete report no longer fits the boxes once one is edited, so the first key empties both the
// screen and the stored text. Comparison blocks carry their own input lines and stay while the
// next one is typed.
void TestInvestedGrowthFrame::firstKeyEmptiesOnlyACompleteReport() {
    QFETCH(QString, option);
    QFETCH(bool, emptied);
    click(qPrintable(option));
    click("IGCalculate");
    const QString report = results();

    click("IGInEachContrib");
    m_driver->press(Qt::Key_5);

    QCOMPARE(results().isEmpty(), emptied);
    QCOMPARE(programState().work.reportTexts[1].isEmpty(), emptied);
    if (!emptied) {
        QCOMPARE(results(), report);
    }
}

// The list has a line edit, so it can show a selection, but its text must not change through
// pasting, typing or deleting. Such refused keys must not empty the report either; only a real
// change of the frequency does.
void TestInvestedGrowthFrame::frequencyIsChosenNotTyped() {
    click("IGCalculate");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("Weekly");
    click("IGInMonthsYrs");
    auto* list = control<QComboBox>("IGInMonthsYrs");
    QCOMPARE(list->lineEdit()->selectedText(), "Annually");
    QVERIFY(clipboard->text().isEmpty());
    // The click on the list emptied the clipboard. Without new text the paste below would have
    // nothing to insert and would prove nothing.
    clipboard->setText("Weekly");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    m_driver->type("Weekly");
    m_driver->press(Qt::Key_Backspace);
    m_driver->press(Qt::Key_Delete);
    QCOMPARE(list->currentText(), "Annually");
    QVERIFY(!results().isEmpty());

    // Two steps down lead from "Annually" to "Monthly", the last of the three entries.
    m_driver->press(Qt::Key_Down);
    m_driver->press(Qt::Key_Down);

    QCOMPARE(control<QComboBox>("IGInMonthsYrs")->currentText(), "Monthly");
    QVERIFY(results().isEmpty());

    click("IGCalculate");

    const QStringList lines = results().split(u'\n');
    QCOMPARE(lines.at(2), "Frequency of contribution:        Monthly");
    QCOMPARE(lines.at(8), "Month    Invested    Int/Growth         Value");
    // 25 years of 12 months give 300 periods.
    QCOMPARE(lines.at(lines.size() - 2).left(3), "300");
    QCOMPARE(programState().chart.chartPeriodsPerYear, 12);
}

// Switching the option there and back without calculating empties the text only. The next
// comparison is number 4, although it stands alone on screen, and equal inputs make its chart
// value equal to that of number 1.
void TestInvestedGrowthFrame::resultsChoiceEmptiesTheReportButNotTheSeries() {
    click("IGResultsChoice_1");
    for (int i = 0; i < 3; ++i) {
        click("IGCalculate");
    }
    QCOMPARE(results().count("Year     Invested"), 3);

    click("IGResultsChoice_0");
    click("IGResultsChoice_1");
    QVERIFY(results().isEmpty());
    click("IGCalculate");

    QCOMPARE(results().count("Year     Invested"), 1);
    QCOMPARE(programState().chart.chartSource, 7);
    QCOMPARE(programState().chart.chartPointCount, 4);
    QCOMPARE(programState().work.chartTable.at(4, 1), programState().work.chartTable.at(1, 1));
}

// After help the two earlier comparisons are gone from the chart as well as from the text, unlike
// after a switch of the results option.
void TestInvestedGrowthFrame::helpThenCalculateShowsOnlyTheNewCalculation() {
    click("IGResultsChoice_1");
    click("IGCalculate");
    click("IGCalculate");
    click("IGHelp");
    QVERIFY(results().startsWith("\nExample 1  Example 2   Example 3   Example 4\n"));

    click("IGCalculate");

    QVERIFY(results().startsWith("Beginning balance:"));
    QCOMPARE(results().count("Year     Invested"), 1);
    QCOMPARE(programState().chart.chartPointCount, 1);
}

// Leaves the tab with the second option chosen, a changed number of years and two comparisons
// made. After the return a plain click has to give a complete report of 25 years, so chart source
// 9 shows that the option was reset too.
void TestInvestedGrowthFrame::tabChangeStartsAgainFromTheDefaults() {
    click("IGResultsChoice_1");
    typeInto("IGInYearsInvested", "2");
    click("IGCalculate");
    click("IGCalculate");

    m_driver->clickTab(WorkspaceDriver::CompoundGainTab);
    m_driver->clickTab(WorkspaceDriver::InvestedGrowthTab);

    QVERIFY(results().isEmpty());
    QVERIFY(control<QRadioButton>("IGResultsChoice_0")->isChecked());
    QCOMPARE(control<QLineEdit>("IGInYearsInvested")->text(), "25");
    QCOMPARE(programState().work.inputStore.at(3), Money::fromInteger(1));
    click("IGCalculate");
    QCOMPARE(programState().chart.chartSource, 9);
    QCOMPARE(programState().chart.chartRowCount, 25);
    QVERIFY(results().endsWith(" 25     25,000.00    219,711.99    244,711.99\n"));
}

// The widgets and the clipboard need a full QApplication, which this macro creates.
QTEST_MAIN(TestInvestedGrowthFrame)
#include "tst_invested_growth_frame.moc"
