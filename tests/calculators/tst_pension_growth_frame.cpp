/*
 * Drives the pension growth tab through its widgets and compares the Results text, the messages
 * and the shared programState(). Leaving an edited box formats its text and stores its figure in
 * work.inputStore. PGCalculate then builds the report and the chart data from the stored figures,
 * with the box texts repeated in the header, and the next digit typed into a box empties the
 * report. The tests check which of box, store, report, chart and messages change at each of these
 * steps, also when the calculation fails.
 */
#include <QLineEdit>
#include <QTest>

#include "../support/calculator_tab_test.h"
#include "../support/workspace_driver.h"
#include "state/program_state.h"

namespace {

const QString Underline = QString(59, u'_');
// Shown in Results below a report, but no part of the printed text.
const QString Pointer = QString(28, u' ') + "Hidden column >";

// The order matters twice: Enter moves through the boxes in this order, and Boxes[i] belongs to
// inputStore entry i + 1.
const char* const Boxes[] = {
    "PGInCurrBalance",    "PGInCurrAnnSalary",    "PGInAnnContribRate", "PGInCompAnnContribRate",
    "PGInEstSalIncrease", "PGInAnnIntGrowthRate", "PGInEstAnnFlatRate", "PGInNumYearsToRetire"};

// The header lines of the report for the boxes as they show.
QStringList headerLines(const QString& salary, const QString& years) {
    // Salary and years are passed as their boxes show them, padding included, such as "
    // $40,000.00". The other six figures are fixed at the defaults, so a test that changes one of
    // those boxes can't use this header.
    return {
        "Current balance in account:           $.00",
        "My current annual salary:    " + salary,
        "My annual contribution rate:          4.00%",
        "Company annual contribution rate:     4.00%",
        "Estimated annual salary increase:     4.00%",
        "Annual interest/growth rate:         10.00%",
        "Estimated annual inflation rate:       .00%",
        "Number of years to retirement:          " + years,
        "",
        "Year    Salary    Contributions    Int/Growth         Value",
        Underline,
    };
}

// 8 % of 40,000 is 3,200, and 10 % growth on it is 320. A year line doesn't depend on the number
// of years, so the same text serves runs of different length.
const QString YearOne = "  1     40,000.00      3,200.00        320.00      3,520.00";
const QString YearTwo = "  2     41,600.00      3,328.00        684.80      7,532.80";

// Results as it shows a report: the report's lines, an empty line and the pointer.
QString shownReport(const QStringList& lines) {
    return lines.join(u'\n') + u'\n' + u'\n' + Pointer;
}

}  // namespace

class TestPensionGrowthFrame : public CalculatorTabTest {
    Q_OBJECT
public:
    TestPensionGrowthFrame() : CalculatorTabTest(WorkspaceDriver::PensionGrowthTab) {}

private Q_SLOTS:
    void defaultsAreShownAsLeavingWouldShowThem();
    void enterMovesThroughTheBoxesToCalculate();
    void typedYearsGiveTheWholeReport();
    void yearsZeroListsYearOneButChartsNothing();
    void yearsAboveFortyAreLimited();
    void deleteEmptiesTheBoxOnly_data();
    void deleteEmptiesTheBoxOnly();
    void firstKeyEmptiesTheReport_data();
    void firstKeyEmptiesTheReport();
    void printedReportHasNoPointerLine();
    void helpThenPrintPrintsTheHelp();
    void overflowShowsMessage3Once();
    void tabChangeStartsAgainFromTheDefaults();

private:
};

void TestPensionGrowthFrame::defaultsAreShownAsLeavingWouldShowThem() {
    const QStringList expected = {"         $.00", "   $40,000.00", "  4.00%", "  4.00%",
                                  "  4.00%",       " 10.00%",       "   .00%", " 25"};
    QStringList shown;
    for (const char* name : Boxes) {
        shown << box(name)->text();
    }
    QCOMPARE(shown, expected);
    // Entry 0 belongs to no box. The empty entries 1 and 7 are the zero balance and the zero
    // inflation rate.
    const std::vector<Money> store = {{},
                                      {},
                                      Money::fromInteger(40000),
                                      Money::fromInteger(4),
                                      Money::fromInteger(4),
                                      Money::fromInteger(4),
                                      Money::fromInteger(10),
                                      {},
                                      Money::fromInteger(25)};
    QCOMPARE(programState().work.inputStore, store);
    QVERIFY(results().isEmpty());
}

void TestPensionGrowthFrame::enterMovesThroughTheBoxesToCalculate() {
    QStringList expected;
    // Starts at 1 because the walk begins in Boxes[0]. Seven steps reach the other boxes and the
    // eighth the button, which gets the focus but isn't pressed, so Results stays empty.
    for (int i = 1; i < 8; ++i) {
        expected << Boxes[i];
    }
    QCOMPARE(m_driver->enterOrderFrom(Boxes[0], 8), expected << "PGCalculate");
    QVERIFY(results().isEmpty());
}

void TestPensionGrowthFrame::typedYearsGiveTheWholeReport() {
    m_driver->typeInto("PGInNumYearsToRetire", "2");
    // The text is already padded to three characters, so typeInto has left the box as well. The
    // report's header relies on that, as it repeats the text as shown.
    QCOMPARE(box("PGInNumYearsToRetire")->text(), "  2");

    m_driver->click("PGCalculate");

    QCOMPARE(results(), shownReport(headerLines("   $40,000.00", "  2") +
                                    QStringList{YearOne, YearTwo, Underline,
                                                "Total:                 6,528.00      1,004.80"
                                                "      7,532.80"}));
    QCOMPARE(programState().chart.chartSource, 4);
    QCOMPARE(programState().chart.chartPointCount, 2);
    QCOMPARE(programState().chart.chartCaption, " Pension growth over ");
    QVERIFY(m_driver->messages().isEmpty());
}

void TestPensionGrowthFrame::yearsZeroListsYearOneButChartsNothing() {
    m_driver->typeInto("PGInNumYearsToRetire", "0");
    // Zero years show as three blanks, and the report's header repeats the blanks.
    QCOMPARE(box("PGInNumYearsToRetire")->text(), "   ");

    m_driver->click("PGCalculate");

    QCOMPARE(results(), shownReport(headerLines("   $40,000.00", "   ") +
                                    QStringList{YearOne, Underline,
                                                "Total:                 3,200.00        320.00"
                                                "      3,520.00"}));
    // Year one is listed, but the chart data has no points, and AllGraphs answers that with
    // message 4.
    QCOMPARE(programState().chart.chartPointCount, 0);
    m_driver->click("AllGraphs");
    QCOMPARE(m_driver->messages(), QList<int>{4});
}

void TestPensionGrowthFrame::yearsAboveFortyAreLimited() {
    m_driver->typeInto("PGInNumYearsToRetire", "45");
    QCOMPARE(m_driver->messages(), QList<int>{5});
    // The limit takes effect when the box is left, before any calculation: 45 becomes 40 in the
    // box and in the store alike.
    QCOMPARE(box("PGInNumYearsToRetire")->text(), " 40");
    QCOMPARE(programState().work.inputStore.at(8), Money::fromInteger(40));

    m_driver->click("PGCalculate");

    const QStringList lines = results().split(u'\n');
    // Header, 40 years, underline and totals, then the empty line and the pointer make 55 lines.
    // Year 40 is at index 50, the underline at 51 and the totals at 52.
    QCOMPARE(lines.size(), 11 + 40 + 2 + 2);
    QCOMPARE(lines.at(11), YearOne);
    QCOMPARE(lines.at(50).left(3), " 40");
    QCOMPARE(lines.at(52).left(17), "Total:           ");
    QCOMPARE(lines.last(), Pointer);
    QCOMPARE(programState().chart.chartPointCount, 40);
    // The list keeps growing during a test, so an unchanged single 5 means that calculating raised
    // no further message.
    QCOMPARE(m_driver->messages(), QList<int>{5});
}

void TestPensionGrowthFrame::deleteEmptiesTheBoxOnly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Money>("stored");
    QTest::addColumn<QString>("firstYear");
    // Leaving without typing keeps the stored salary; the report repeats the empty box.
    QTest::newRow("then leave") << ""
                                << "" << Money::fromInteger(40000) << YearOne;
    // 8 % of 50,000 is 4,000, and with 10 % growth of 400 the value is 4,400.
    QTest::newRow("then type") << "50000"
                               << "   $50,000.00" << Money::fromInteger(50000)
                               << "  1     50,000.00      4,000.00        400.00      4,400.00";
}

void TestPensionGrowthFrame::deleteEmptiesTheBoxOnly() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(Money, stored);
    QFETCH(QString, firstYear);
    m_driver->typeInto("PGInNumYearsToRetire", "1");
    m_driver->click("PGInCurrAnnSalary");

    m_driver->press(Qt::Key_Delete);

    QCOMPARE(box("PGInCurrAnnSalary")->text(), "");
    // Delete doesn't count as an edit. With the flag still 0, leaving the box keeps the stored
    // 40,000, while typing 50000 first replaces it.
    QCOMPARE(programState().inputBox.editedFlag, 0);
    m_driver->type(typed);
    m_driver->press(Qt::Key_Return);
    QCOMPARE(box("PGInCurrAnnSalary")->text(), shown);
    QCOMPARE(programState().work.inputStore.at(2), stored);

    m_driver->click("PGCalculate");

    const QStringList lines = results().split(u'\n');
    QCOMPARE(lines.at(1), "My current annual salary:    " + shown);
    // In the "then leave" row the header shows no salary, yet the year line still uses 40,000: the
    // header comes from the box text, the figures from inputStore.
    QCOMPARE(lines.at(11), firstYear);
}

void TestPensionGrowthFrame::firstKeyEmptiesTheReport_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : Boxes) {
        QTest::newRow(name) << QString(name);
    }
}

void TestPensionGrowthFrame::firstKeyEmptiesTheReport() {
    QFETCH(QString, name);
    m_driver->click("PGCalculate");
    QVERIFY(!results().isEmpty());
    m_driver->click(name);
    m_driver->press(Qt::Key_Delete);
    // Delete alone leaves the report standing. The digit pressed next empties it, both on screen
    // and in reportTexts[1], whichever box it goes into.
    QVERIFY(!results().isEmpty());

    m_driver->press(Qt::Key_1);

    QVERIFY(results().isEmpty());
    QVERIFY(programState().work.reportTexts[1].isEmpty());
}

void TestPensionGrowthFrame::printedReportHasNoPointerLine() {
    m_driver->typeInto("PGInNumYearsToRetire", "2");
    m_driver->click("PGCalculate");

    const QString printed = m_driver->printedBy("PGPrint");

    QCOMPARE(m_driver->messages(), QList<int>{40});
    // What is printed ends with a single line break after the totals. The empty line and the
    // pointer belong to the Results box, which still shows them after printing.
    QCOMPARE(printed, headerLines("   $40,000.00", "  2").join(u'\n') + u'\n' + YearOne + u'\n' +
                          YearTwo + u'\n' + Underline + u'\n' +
                          "Total:                 6,528.00      1,004.80      7,532.80\n");
    QVERIFY(results().endsWith("7,532.80\n\n" + Pointer));
}

void TestPensionGrowthFrame::helpThenPrintPrintsTheHelp() {
    m_driver->click("PGCalculate");
    m_driver->click("PGHelp");

    // The empty last entry gives the text its closing line break. Nothing of the earlier report is
    // left, and no pointer follows the help.
    const QString help = QStringList{"To view the hidden Value column on the",
                                     "right use the scroll bar.",
                                     "",
                                     "If you have already have a plan, type the",
                                     "current balance. If none type 0.",
                                     "",
                                     "Type in your current annual salary.",
                                     "",
                                     "Type in your annual contribution rate.",
                                     "",
                                     "Your company contribution rate. If none",
                                     "type 0.",
                                     "",
                                     "Type in the estimated percentage of annual",
                                     "salary increase.",
                                     "",
                                     "Type estimated annual interest/growth rate.",
                                     "",
                                     "Type in inflation rate. Current Value each",
                                     "year will be reduced at this rate.",
                                     "",
                                     "Type in the estimated number of years to",
                                     "retirement.",
                                     "",
                                     "In USA also use for 401(k) investment plan.",
                                     ""}
                             .join(u'\n');
    QCOMPARE(results(), help);
    QCOMPARE(programState().work.helpShown, HelpShown::Yes);

    // Printing takes the text that is current, here the help and not the report calculated before
    // it.
    QCOMPARE(m_driver->printedBy("PGPrint"), help);
    QCOMPARE(m_driver->messages(), QList<int>{40});
}

void TestPensionGrowthFrame::overflowShowsMessage3Once() {
    m_driver->click("PGCalculate");
    // A copy and not a reference, as a reference would follow the state and the comparison after
    // the failure would prove nothing.
    const ChartHandOver before = programState().chart;
    m_driver->typeInto("PGInCurrBalance", "900000000000000");
    m_driver->typeInto("PGInAnnIntGrowthRate", "99.99");
    QVERIFY(results().isEmpty());

    m_driver->click("PGCalculate");

    QCOMPARE(m_driver->messages(), QList<int>{3});
    QVERIFY(results().isEmpty());
    QVERIFY(programState().work.reportTexts[1].isEmpty());
    // The chart data of the earlier, successful run has to survive a failed calculation.
    QCOMPARE(programState().chart.chartPointCount, before.chartPointCount);
    QCOMPARE(programState().chart.chartSource, before.chartSource);

    // The help on screen stays too when the calculation fails.
    m_driver->click("PGHelp");
    const QString help = results();
    m_driver->click("PGCalculate");
    // The boxes still hold the overflowing figures, so this click fails as well and adds a second
    // 3 to the list.
    QCOMPARE(m_driver->messages(), (QList<int>{3, 3}));
    QCOMPARE(results(), help);
}

void TestPensionGrowthFrame::tabChangeStartsAgainFromTheDefaults() {
    // Gives the box, the store, the report and the chart something to lose, so that the checks
    // after the tab change can tell a reset from an untouched state.
    m_driver->typeInto("PGInCurrAnnSalary", "1000");
    m_driver->click("PGCalculate");

    m_driver->clickTab(WorkspaceDriver::CapitalRequiredTab);
    m_driver->clickTab(WorkspaceDriver::PensionGrowthTab);

    QVERIFY(results().isEmpty());
    QCOMPARE(box("PGInCurrAnnSalary")->text(), "   $40,000.00");
    QCOMPARE(programState().work.inputStore.at(2), Money::fromInteger(40000));
    QCOMPARE(programState().chart.chartPointCount, 0);
}

// The boxes are real widgets and need a QApplication, which this macro creates in a build with Qt
// Widgets.
QTEST_MAIN(TestPensionGrowthFrame)
#include "tst_pension_growth_frame.moc"
