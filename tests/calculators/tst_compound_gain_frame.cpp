/*
 * Drives the compound gain tab as a user would, with keys and clicks, and compares the results
 * text, the messages and the shared program state with what should follow. The driver comes from
 * the base class, and a calculation starts only with a click on CGCalculate. Expected texts are
 * built by one helper and compared as a whole, so a missing blank or line break fails a test.
 * Successful calculations add blocks to the results, and the later tests pin down what ends such a
 * series: ten calculations, help or a tab change.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "../support/calculator_tab_test.h"
#include "../support/workspace_driver.h"
#include "state/program_state.h"

namespace {

const QString Underline = QString(45, u'_');

// One comparison block as Results shows it; without a result line, the refused block's lines.
QString blockOf(const QString& cost, const QString& value, const QString& years,
                const QString& name, const QString& resultLine) {
    // The labels are padded so that the values end in the same column. The name is right-aligned
    // in 23 characters: "XYZ Mutual Fund" has 15 and gets 8 blanks, while a name of 23 follows the
    // colon directly.
    QStringList lines = {"Cost of Investment:          " + cost,
                         "Present/future value:        " + value,
                         "Number of years invested:              " + years,
                         "Name of investment:" + name.rightJustified(23),
                         "",
                         "Years     Cost        Value  Annual%   Total%",
                         Underline};
    // The empty last entry makes a finished block end with a blank line. A refused block ends at
    // its first underline, so the next block starts directly below it.
    if (!resultLine.isEmpty()) {
        lines << resultLine << Underline << "";
    }
    return lines.join(u'\n') + u'\n';
}

// Doubling in 5 years is 2^(1/5) = 1.14870, hence 14.870% a year and 100% in total.
const QString DefaultBlock = blockOf("   $10,000.00", "   $20,000.00", "  5", "XYZ Mutual Fund",
                                     " 5   10,000.00    20,000.00  14.870%  100.00%");

}  // namespace

class TestCompoundGainFrame : public CalculatorTabTest {
    Q_OBJECT
public:
    TestCompoundGainFrame() : CalculatorTabTest(WorkspaceDriver::CompoundGainTab) {}

private Q_SLOTS:
    void defaultsAreShownAsLeavingWouldShowThem();
    void typedFiguresReachTheReport();
    void nameIsLimitedTo23Characters();
    void zeroFigureShowsMessage18AndLeavesResults();
    void tenthCalculationShowsMessage8();
    void helpThenCalculateShowsOnlyTheNewBlock();
    void overflowShowsMessage3AndKeepsTheReport();
    void tabChangeStartsAgainFromTheDefaults();

private:
};

// Checks both forms of a default: the box shows formatted text, while entries 1 to 3 of the store
// hold the plain amounts.
void TestCompoundGainFrame::defaultsAreShownAsLeavingWouldShowThem() {
    QCOMPARE(box("CGInCostofInvest")->text(), "   $10,000.00");
    QCOMPARE(box("CGInValueNow")->text(), "   $20,000.00");
    QCOMPARE(box("CGInNumOfYrs")->text(), "  5");
    QCOMPARE(box("CGInNameOfInvest")->text(), "XYZ Mutual Fund");
    const std::vector<Money>& store = programState().work.inputStore;
    QCOMPARE(store.at(1), Money::fromInteger(10000));
    QCOMPARE(store.at(2), Money::fromInteger(20000));
    QCOMPARE(store.at(3), Money::fromInteger(5));
}

// typeInto also moves the focus on to the next box, whereas type needs its own Return. Doubling in
// 6 years gives 2^(1/6) = 1.12246, shown as 12.246%.
void TestCompoundGainFrame::typedFiguresReachTheReport() {
    m_driver->typeInto("CGInCostofInvest", "500");
    QCOMPARE(m_driver->focusName(), "CGInValueNow");
    m_driver->type("1000");
    m_driver->press(Qt::Key_Return);
    m_driver->type("6");
    m_driver->press(Qt::Key_Return);
    m_driver->type("Bond Fund");
    m_driver->press(Qt::Key_Return);
    QCOMPARE(m_driver->focusName(), "CGCalculate");
    QVERIFY(results().isEmpty());

    m_driver->click("CGCalculate");

    QCOMPARE(results(), blockOf("      $500.00", "    $1,000.00", "  6", "Bond Fund",
                                " 6      500.00     1,000.00  12.246%  100.00%"));
    QCOMPARE(programState().chart.chartSource, 6);
    QCOMPARE(programState().chart.chartPointCount, 1);
}

void TestCompoundGainFrame::nameIsLimitedTo23Characters() {
    m_driver->typeInto("CGInNameOfInvest", "International Equity Growth Fund");
    QCOMPARE(box("CGInNameOfInvest")->text(), "International Equity Gr");

    m_driver->click("CGCalculate");

    QVERIFY(results().contains("\nName of investment:International Equity Gr\n"));
}

// The refused calculation leaves the screen as it was, but its heading lines stay in the stored
// report and appear with the next successful block.
void TestCompoundGainFrame::zeroFigureShowsMessage18AndLeavesResults() {
    m_driver->click("CGCalculate");
    m_driver->typeInto("CGInNumOfYrs", "0");

    m_driver->click("CGCalculate");

    QCOMPARE(m_driver->messages(), QList<int>{18});
    QCOMPARE(results(), DefaultBlock);

    m_driver->typeInto("CGInNumOfYrs", "5");
    m_driver->click("CGCalculate");

    // Zero years show as three blanks here, not as "  0".
    const QString refused =
        blockOf("   $10,000.00", "   $20,000.00", "   ", "XYZ Mutual Fund", QString());
    QCOMPARE(results(), DefaultBlock + refused + DefaultBlock);
    QCOMPARE(m_driver->messages(), QList<int>{18});
}

// The tenth block is still shown and charted, but it ends the series: calculation eleven begins a
// new report and a new chart with one point.
void TestCompoundGainFrame::tenthCalculationShowsMessage8() {
    for (int i = 0; i < 9; ++i) {
        m_driver->click("CGCalculate");
    }
    QVERIFY(m_driver->messages().isEmpty());

    m_driver->click("CGCalculate");

    QCOMPARE(m_driver->messages(), QList<int>{8});
    QCOMPARE(results(), DefaultBlock.repeated(10));
    QCOMPARE(programState().chart.chartPointCount, 10);

    // The report is emptied, yet Print prints the ten blocks on screen, not an empty page.
    const QString printed = m_driver->printedBy("CGPrint");
    QCOMPARE(m_driver->messages(), (QList<int>{8, 40}));
    QCOMPARE(printed, DefaultBlock.repeated(10));
    QVERIFY(programState().work.reportTexts[2].isEmpty());

    m_driver->click("CGCalculate");

    QCOMPARE(results(), DefaultBlock);
    QCOMPARE(programState().chart.chartPointCount, 1);
}

void TestCompoundGainFrame::helpThenCalculateShowsOnlyTheNewBlock() {
    m_driver->click("CGCalculate");
    m_driver->click("CGHelp");
    QVERIFY(results().startsWith("Compare up to 10 different investments on\n"));

    m_driver->click("CGCalculate");

    QCOMPARE(results(), DefaultBlock);
}

// 90,000,000,000,000 from .01 in one year is growth by a factor of 9e15. Unlike the refused zero,
// this failure leaves no partial block behind, so the next success gives exactly two default
// blocks.
void TestCompoundGainFrame::overflowShowsMessage3AndKeepsTheReport() {
    m_driver->click("CGCalculate");
    m_driver->typeInto("CGInCostofInvest", ".01");
    m_driver->typeInto("CGInValueNow", "90000000000000");
    m_driver->typeInto("CGInNumOfYrs", "1");

    m_driver->click("CGCalculate");

    QCOMPARE(m_driver->messages(), QList<int>{3});
    QCOMPARE(results(), DefaultBlock);
    QCOMPARE(programState().work.comparisonCount, 1);

    m_driver->typeInto("CGInCostofInvest", "10000");
    m_driver->typeInto("CGInValueNow", "20000");
    m_driver->typeInto("CGInNumOfYrs", "5");
    m_driver->click("CGCalculate");

    QCOMPARE(results(), DefaultBlock.repeated(2));
    QCOMPARE(m_driver->messages(), QList<int>{3});
}

// Calculates twice before leaving so that row 2 of the chart table is filled. One calculation
// after the return must find that row zero again.
void TestCompoundGainFrame::tabChangeStartsAgainFromTheDefaults() {
    m_driver->typeInto("CGInCostofInvest", "500");
    m_driver->click("CGCalculate");
    m_driver->click("CGCalculate");

    m_driver->clickTab(WorkspaceDriver::InvestedGrowthTab);
    m_driver->clickTab(WorkspaceDriver::CompoundGainTab);

    QVERIFY(results().isEmpty());
    QCOMPARE(box("CGInCostofInvest")->text(), "   $10,000.00");
    m_driver->click("CGCalculate");
    QCOMPARE(results(), DefaultBlock);
    QCOMPARE(programState().chart.chartPointCount, 1);
    QCOMPARE(programState().work.chartTable.at(2, 1), Money());
}

QTEST_MAIN(TestCompoundGainFrame)
#include "tst_compound_gain_frame.moc"
