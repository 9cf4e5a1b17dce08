/*
 * Drives the capital-required tab with clicks and keys, as a user would, and compares what the
 * widgets show with what programState() holds. The base class supplies the driver, the boxes and
 * the Results text, and controls are found by name. A figure is typed into a box and kept in
 * inputStore; CRCalculate then turns the stored figures into a report in Results and a chart
 * hand-over. Changing the option or typing a figure empties the report, so the order of clicks and
 * typing matters in these tests.
 */
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "../support/calculator_tab_test.h"
#include "../support/workspace_driver.h"
#include "state/program_state.h"

namespace {

const QString Underline = QString(45, u'_');
const QString Heading = "Year     Invested    Int/Growth         Value";

// Listed in the order in which Enter moves through them; the test of that order starts from the
// first.
const char* const Boxes[] = {"CRInCapitalReq", "CRInIntGrowthRate", "CRInTimeInYrs"};

// What choosing an option puts in place: label and amount as the tab shows them, the amount as
// stored, and the resulting calcOption.
struct OptionDefaults {
    QString label;
    QString target;
    Money stored;
    // 0 for capital but 2 for income, so it can't be taken from the digit that ends the radio
    // button's name.
    int calcOption;
};

// Builds the expected text of the Results box, for reports as well as for help. Lines end in a
// plain newline here, whereas the tests on reportTexts split at LineBreak.
QString helpOf(const QStringList& lines) {
    return lines.join(u'\n') + u'\n';
}

}  // namespace

class TestCapitalRequiredFrame : public CalculatorTabTest {
    Q_OBJECT
public:
    TestCapitalRequiredFrame() : CalculatorTabTest(WorkspaceDriver::CapitalRequiredTab) {}

private Q_SLOTS:
    void defaultsOfEachOption_data();
    void defaultsOfEachOption();
    void enterMovesThroughTheBoxesToCalculate();
    void typedYearsGiveTheWholeReport();
    void defaultsOfTheCapitalOption();
    void incomeOptionSavesForItsCapital();
    void optionChangeEmptiesTheReportAndResetsTheBoxes();
    void firstKeyEmptiesTheReport_data();
    void firstKeyEmptiesTheReport();
    void fortyYearsAtMost();
    void zeroRateOrYearsShowsMessage3Once_data();
    void zeroRateOrYearsShowsMessage3Once();
    void helpOfEachOption_data();
    void helpOfEachOption();
    void helpThenPrintPrintsTheHelp();

private:
    // The text closes with a newline, so the last element is empty. This is the + 1 in the line
    // counts below.
    QStringList resultLines() const { return results().split(u'\n'); }
};

Q_DECLARE_METATYPE(OptionDefaults)

void TestCapitalRequiredFrame::defaultsOfEachOption_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<OptionDefaults>("defaults");
    // An empty option means that nothing is clicked, so this row sees the tab in its opening
    // state.
    QTest::newRow("as the tab opens")
        << ""
        << OptionDefaults{"Amount of capital required $", "  $100,000.00",
                          Money::fromInteger(100000), 0};
    QTest::newRow("income") << "CRCapitalChoices_1"
                            << OptionDefaults{"Annual income required $", "   $40,000.00",
                                              Money::fromInteger(40000), 2};
    QTest::newRow("capital again")
        << "CRCapitalChoices_0"
        << OptionDefaults{"Amount of capital required $", "  $100,000.00",
                          Money::fromInteger(100000), 0};
}

void TestCapitalRequiredFrame::defaultsOfEachOption() {
    QFETCH(QString, option);
    QFETCH(OptionDefaults, defaults);
    // The tab opens with capital selected. Going through income first makes the row for capital a
    // real change of option; clicking the selected button again would show nothing about the way
    // back.
    if (!option.isEmpty()) {
        m_driver->click("CRCapitalChoices_1");
        m_driver->click(option);
    }
    QCOMPARE(m_driver->control<QLabel>("Label26")->text(), defaults.label);
    QCOMPARE(box("CRInCapitalReq")->text(), defaults.target);
    QCOMPARE(box("CRInIntGrowthRate")->text(), " 15.00%");
    QCOMPARE(box("CRInTimeInYrs")->text(), " 25");
    // The boxes hold formatted text, but the calculation works from this store, so the defaults
    // have to arrive in both. Slots 1 to 3 are amount, rate and years.
    const std::vector<Money>& store = programState().work.inputStore;
    QCOMPARE(store.at(1), defaults.stored);
    QCOMPARE(store.at(2), Money::fromInteger(15));
    QCOMPARE(store.at(3), Money::fromInteger(25));
    QCOMPARE(programState().work.calcOption, defaults.calcOption);
    QCOMPARE(m_driver->control<QRadioButton>(option.isEmpty() ? "CRCapitalChoices_0" : option)
                 ->isChecked(),
             true);
}

void TestCapitalRequiredFrame::enterMovesThroughTheBoxesToCalculate() {
    QCOMPARE(m_driver->enterOrderFrom(Boxes[0], 3),
             (QStringList{"CRInIntGrowthRate", "CRInTimeInYrs", "CRCalculate"}));
    // Reaching the button with Enter must not start the calculation.
    QVERIFY(results().isEmpty());
}

void TestCapitalRequiredFrame::typedYearsGiveTheWholeReport() {
    // Amount and rate keep the 100,000.00 and 15 % with which the tab opens.
    m_driver->typeInto("CRInTimeInYrs", "2");

    m_driver->click("CRCalculate");

    // The saving is 100,000 / (2.15 x 1.15); year 2 earns 15 % on the value and the new saving.
    QCOMPARE(results(), helpOf({
                            "Amount of capital required:  $100,000.00",
                            "Annual interest/growth rate:       15.00%",
                            "Number of years:                       2",
                            "",
                            Heading,
                            Underline,
                            "  1     40,444.89      6,066.73     46,511.63",
                            "  2     40,444.89     13,043.48    100,000.00",
                            Underline,
                            "Tot     80,889.79     19,110.21    100,000.00",
                        }));
    // The same click fills the chart hand-over, with one point a year.
    QCOMPARE(programState().chart.chartSource, 3);
    QCOMPARE(programState().chart.chartPointCount, 2);
    QCOMPARE(programState().chart.chartCaption, "Growth in capital required over ");
    QVERIFY(m_driver->messages().isEmpty());
}

void TestCapitalRequiredFrame::defaultsOfTheCapitalOption() {
    m_driver->click("CRCalculate");

    const QStringList lines = resultLines();
    QCOMPARE(lines.mid(0, 6),
             (QStringList{"Amount of capital required:  $100,000.00",
                          "Annual interest/growth rate:       15.00%",
                          "Number of years:                      25", "", Heading, Underline}));
    // Six head lines, 25 years, underline and totals, and the empty last element: 34.
    QCOMPARE(lines.size(), 6 + 25 + 2 + 1);
    QCOMPARE(lines.at(6), "  1        408.64         61.30        469.94");
    // Year 1 is at index 6, which puts year 25 at 30 and the closing underline and totals at 31
    // and 32.
    QCOMPARE(lines.at(30).right(14), "    100,000.00");
    QCOMPARE(lines.at(31), Underline);
    QCOMPARE(lines.at(32), "Tot     10,216.09     89,783.91    100,000.00");
    QCOMPARE(programState().chart.chartPointCount, 25);
    // Row 25 is the last year and column 4 its closing value. It has to meet the target exactly,
    // not just in the cents shown.
    QCOMPARE(programState().work.workTable.at(25, 4), Money::fromInteger(100000));
}

void TestCapitalRequiredFrame::incomeOptionSavesForItsCapital() {
    m_driver->click("CRCapitalChoices_1");
    // The option has to be chosen before the rate is typed, because changing the option resets the
    // boxes to their defaults.
    m_driver->typeInto("CRInIntGrowthRate", "20");

    m_driver->click("CRCalculate");

    // 40,000.00 a year at 20 % takes a capital of 200,000.00.
    const QStringList lines = resultLines();
    QCOMPARE(lines.mid(0, 3), (QStringList{"Annual income required:       $40,000.00",
                                           "Annual interest/growth rate:       20.00%",
                                           "Number of years:                      25"}));
    // The first 17 characters are the year, 3 wide, and the saving, 14 wide.
    QCOMPARE(lines.at(6).left(17), "  1        353.12");
    // The totals line ends in the capital that was saved for, not in the income of the first line.
    QCOMPARE(lines.at(32).right(14), "    200,000.00");
}

void TestCapitalRequiredFrame::optionChangeEmptiesTheReportAndResetsTheBoxes() {
    // Both figures differ from the defaults of either option, so a box that the option change left
    // alone would be noticed.
    m_driver->typeInto("CRInCapitalReq", "5000");
    m_driver->typeInto("CRInTimeInYrs", "3");
    m_driver->click("CRCalculate");
    QVERIFY(!results().isEmpty());

    m_driver->click("CRCapitalChoices_1");

    QVERIFY(results().isEmpty());
    // The report has to go from the state as well as from the screen.
    QVERIFY(programState().work.reportTexts[1].isEmpty());
    QCOMPARE(box("CRInCapitalReq")->text(), "   $40,000.00");
    QCOMPARE(box("CRInTimeInYrs")->text(), " 25");
    // If the store kept the 3 under a box that shows 25, the next calculation would run over 3
    // years.
    QCOMPARE(programState().work.inputStore.at(3), Money::fromInteger(25));

    // The way back to capital, with a new report in Results so that there is something to empty.
    m_driver->click("CRCalculate");
    m_driver->click("CRCapitalChoices_0");

    QVERIFY(results().isEmpty());
    QCOMPARE(box("CRInCapitalReq")->text(), "  $100,000.00");
    QCOMPARE(programState().work.calcOption, 0);
}

void TestCapitalRequiredFrame::firstKeyEmptiesTheReport_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : Boxes) {
        QTest::newRow(name) << QString(name);
    }
}

void TestCapitalRequiredFrame::firstKeyEmptiesTheReport() {
    QFETCH(QString, name);
    m_driver->click("CRCalculate");
    // Entering a box leaves the report in place; it is the key pressed afterwards that empties it.
    m_driver->click(name);
    QVERIFY(!results().isEmpty());

    m_driver->press(Qt::Key_2);

    QVERIFY(results().isEmpty());
    QVERIFY(programState().work.reportTexts[1].isEmpty());
}

void TestCapitalRequiredFrame::fortyYearsAtMost() {
    // One above the limit. Message 5 appears and the box falls back to 40, so the calculation
    // below runs over 40 years.
    m_driver->typeInto("CRInTimeInYrs", "41");
    QCOMPARE(m_driver->messages(), QList<int>{5});
    QCOMPARE(box("CRInTimeInYrs")->text(), " 40");

    m_driver->click("CRCalculate");

    const QStringList lines = resultLines();
    QCOMPARE(lines.size(), 6 + 40 + 2 + 1);
    QCOMPARE(lines.at(45).left(3), " 40");
    QCOMPARE(lines.at(45).right(14), "    100,000.00");
    QCOMPARE(programState().chart.chartPointCount, 40);
    // Still the single message from typing: calculating with the corrected figure adds none.
    QCOMPARE(m_driver->messages(), QList<int>{5});
}

void TestCapitalRequiredFrame::zeroRateOrYearsShowsMessage3Once_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // The last column is the box text after the figure has been deleted: a rate comes back as
    // .00%, the years as blanks.
    QTest::newRow("rate 0") << "CRCapitalChoices_0"
                            << "CRInIntGrowthRate"
                            << "   .00%";
    QTest::newRow("income at rate 0") << "CRCapitalChoices_1"
                                      << "CRInIntGrowthRate"
                                      << "   .00%";
    QTest::newRow("years 0") << "CRCapitalChoices_0"
                             << "CRInTimeInYrs"
                             << "   ";
}

void TestCapitalRequiredFrame::zeroRateOrYearsShowsMessage3Once() {
    QFETCH(QString, option);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    m_driver->click(option);
    // A successful run fills the chart hand-over first, so the failing run below has something it
    // could spoil.
    m_driver->click("CRCalculate");
    // This has to be a copy, because the state behind programState() goes on changing with the
    // clicks that follow.
    const ChartHandOver before = programState().chart;
    // Delete empties the selected figure; leaving stores 0.
    m_driver->click(name);
    m_driver->press(Qt::Key_Delete);
    m_driver->press(Qt::Key_Return);
    QCOMPARE(box(qPrintable(name))->text(), shown);
    // The help puts a known text into Results, and the failing calculation must leave it there.
    m_driver->click("CRHelp");
    const QString help = results();

    m_driver->click("CRCalculate");

    QCOMPARE(m_driver->messages(), QList<int>{3});
    // The failure leaves the help text, its flag and the chart's 25 points as they were, so
    // Results and the state still agree.
    QCOMPARE(results(), help);
    QCOMPARE(programState().work.helpShown, HelpShown::Yes);
    QCOMPARE(programState().chart.chartPointCount, before.chartPointCount);
    QCOMPARE(programState().chart.chartSource, 3);

    // Again after typing: one message each time, Results left as it was.
    m_driver->typeInto(qPrintable(name), "0");
    m_driver->click("CRCalculate");
    // The list keeps the earlier message, so a second failure makes it two entries and not one.
    QCOMPARE(m_driver->messages(), (QList<int>{3, 3}));
    // Typing had emptied Results, and the failed calculation put nothing in its place.
    QVERIFY(results().isEmpty());
}

void TestCapitalRequiredFrame::helpOfEachOption_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("help");
    // The empty string at the end adds a closing blank line, which the income help does not have.
    QTest::newRow("capital") << "CRCapitalChoices_0"
                             << helpOf({"    Amount of Capital Required Option", "", "", "",
                                        "100,000.00", "", "", "        20%", "", "", "         25",
                                        "", "", "", "Example. Will show how much annual savings",
                                        "are required for 25 years when compounded",
                                        "annually at 20% interest/growth rate to",
                                        "build your capital to $100,000.00.", ""});
    QTest::newRow("income") << "CRCapitalChoices_1"
                            << helpOf({"    Annual Income Required Option", "", "", "", "40,000.00",
                                       "", "", "       20%", "", "", "        25", "", "", "",
                                       "Example. Will show how much annual savings",
                                       "are required for 25 years when compounded",
                                       "annually at 20% to build your capital to",
                                       "give an annual income of $40,000.00."});
}

void TestCapitalRequiredFrame::helpOfEachOption() {
    QFETCH(QString, option);
    QFETCH(QString, help);
    m_driver->click(option);

    m_driver->click("CRHelp");

    QCOMPARE(results(), help);
    QCOMPARE(programState().work.helpShown, HelpShown::Yes);

    m_driver->click("CRCalculate");

    // Names ending in 0 belong to the capital button. The first line of the report shows that the
    // chosen option outlasts the help.
    QVERIFY(results().startsWith(option.endsWith('0') ? "Amount of capital required:"
                                                      : "Annual income required:"));
    QCOMPARE(programState().work.helpShown, HelpShown::No);
}

void TestCapitalRequiredFrame::helpThenPrintPrintsTheHelp() {
    // With a report calculated before the help is opened, the test can tell which of the two gets
    // printed: the text now in Results.
    m_driver->click("CRCalculate");
    m_driver->click("CRHelp");

    const QString printed = m_driver->printedBy("CRPrint");

    QCOMPARE(m_driver->messages(), QList<int>{40});
    QCOMPARE(printed, results());
    QVERIFY(printed.startsWith("    Amount of Capital Required Option\n"));
}

// The tab is made of widgets, so these tests need a full application object, unlike those on the
// calculation alone.
QTEST_MAIN(TestCapitalRequiredFrame)
#include "tst_capital_required_frame.moc"
