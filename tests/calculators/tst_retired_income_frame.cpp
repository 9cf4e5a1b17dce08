#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "../support/calculator_tab_test.h"
#include "../support/report_lines.h"
#include "../support/workspace_driver.h"
#include "core/number_patterns.h"
#include "state/program_state.h"

namespace {

// A table line is 45 characters wide: 3 for the year, then three right-aligned columns of 14. The
// left(3), mid(17, 14) and right(14) cuts in the tests rest on these widths.
const QString Heading = "Year   Int/Growth   Annual Income       Value";
// Stands in the report twice, above and below the year rows. yearRows finds the rows by it, so it
// must match the report's line exactly.
const QString Underline = QString(45, u'_');
// Object name of the option button. Its counterpart for the annual percentage is
// RIWDrawalChoice_0.
const char* const FixedAmount = "RIWDrawalChoice_1";

// The fourth head line, with the years, differs from test to test, so each user of this list
// appends its own.
const QStringList PercentageHead = {
    "Starting value of investments:   $500,000.00",
    "Annual interest/growth rate:           10.00%",
    "Annual income withdrawn as a (%):       8.00%",
};
// Complete with four lines: under this option the number of years is a result of the calculation,
// not an entry.
const QStringList FixedAmountHead = {
    "Starting value of investments:   $100,000.00",
    "Annual interest/growth rate:           10.00%",
    "Monthly amount of cash withdrawn:  $1,000.00",
    "Increase annual income by:               .00%",
};

// The report of Results: the head, an empty line, the table with its year rows and totals.
QString reportOf(const QStringList& head, const QStringList& rows, const QString& totals) {
    return lfJoined(head + QStringList{"", Heading, Underline} + rows +
                    QStringList{Underline, totals});
}

// A box typed into: its keys, as a user types them.
struct Entry {
    // Object name of an input box, or of an option button, which typeEntries clicks instead.
    QString box;
    QString keys;
};
using Entries = QList<Entry>;

}  // namespace

// Test data columns keep their values in a QVariant, which has to know the type. The macro belongs
// at global scope, hence after the unnamed namespace and before the first addColumn<Entries>.
Q_DECLARE_METATYPE(Entries)

class TestRetiredIncomeFrame : public CalculatorTabTest {
    Q_OBJECT
public:
    TestRetiredIncomeFrame() : CalculatorTabTest(WorkspaceDriver::RetiredIncomeTab) {}

private Q_SLOTS:
    void defaultsOfEachOption_data();
    void defaultsOfEachOption();
    void enterMovesThroughTheBoxesToCalculate();
    void wholeReports_data();
    void wholeReports();
    void helpExamplesAreWhatCalculateGives_data();
    void helpExamplesAreWhatCalculateGives();
    void helpThenPrintPrintsTheHelp();
    void printWithEmptyResultsShowsMessage1();
    void fixedAmountStopsAfterFortyRows();
    void withdrawalAboveTheSavingsShowsMessage7_data();
    void withdrawalAboveTheSavingsShowsMessage7();
    void failureShowsMessage3Once_data();
    void failureShowsMessage3Once();
    void firstKeyEmptiesTheReport_data();
    void firstKeyEmptiesTheReport();
    void optionChangeSetsUpTheBoxes();
    void yearsLimitOnlyUnderAnnualPercentage();
    void tabChangeStartsAgainFromAnnualPercentage();

private:
    QString caption(int row) const;
    void typeEntries(const Entries& entries);
    QStringList yearRows() const;
};

// The row runs from 0 to 3 in the order of the array and is not checked. The label is sought by
// its place because its text changes with the option, which is the very thing the tests compare.
QString TestRetiredIncomeFrame::caption(int row) const {
    // The caption is the label beside the box, left of it on the same row.
    const char* const boxes[] = {"RIInCurrValue", "RIInAnnIntGrowthRate", "RIInAnnIncWDrawnRate",
                                 "RIInTimeInYrs"};
    QLineEdit* beside = box(boxes[row]);
    for (QLabel* label : beside->parentWidget()->findChildren<QLabel*>()) {
        // A label and a box of different heights need not have exactly the same centre, so up to 3
        // pixels apart still counts as one row.
        if (qAbs(label->geometry().center().y() - beside->geometry().center().y()) < 4) {
            return label->text();
        }
    }
    // Without a label on the row the comparison in the calling test fails on an empty text.
    return {};
}

// Plays the entries in their order. An option has to come before the figures, since choosing one
// puts its own defaults into the boxes and would overwrite what was typed earlier.
void TestRetiredIncomeFrame::typeEntries(const Entries& entries) {
    for (const Entry& entry : entries) {
        // The prefix fits both option buttons; the keys of such an entry are ignored.
        if (entry.box.startsWith("RIWDrawalChoice")) {
            m_driver->click(entry.box);
        } else {
            m_driver->typeInto(entry.box, entry.keys);
        }
    }
}

// Needs a report in Results. Without an underline, first becomes 0 and the length -1, which mid
// takes as everything up to the end, so even an empty text would count as one row.
QStringList TestRetiredIncomeFrame::yearRows() const {
    const QStringList lines = results().split(u'\n');
    const qsizetype first = lines.indexOf(Underline) + 1;
    // With a four-line head and 20 years the underlines stand at 6 and 27, so this takes 20 lines
    // from index 7.
    return lines.mid(first, lines.lastIndexOf(Underline) - first);
}

// The captions column covers the last two boxes, the ones whose meaning depends on the option. An
// empty lastRowEnd means that the end of the last row is not compared.
void TestRetiredIncomeFrame::defaultsOfEachOption_data() {
    QTest::addColumn<Entries>("choice");
    QTest::addColumn<QStringList>("boxTexts");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("reportStart");
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("lastRowEnd");
    QTest::addColumn<int>("chartSource");
    // Growth and income are both taken from the value at the start of the year: 10 % and 8 % of
    // 500,000.00 give 50,000.00 and 40,000.00, leaving 510,000.00 as the base of year 2.
    QTest::newRow("annual percentage")
        << Entries{} << QStringList{"  $500,000.00", " 10.00%", "  8.00%", "    20"}
        << QStringList{"Annual income withdrawn as a (%)", "Time in years"}
        << PercentageHead + QStringList{"Time in years:                            20",
                                        "",
                                        Heading,
                                        Underline,
                                        "  1     50,000.00     40,000.00    510,000.00",
                                        "  2     51,000.00     40,800.00    520,200.00"}
        << 20 << QString() << 11;
    // Year 1 ends at 100,000.00 + 9,459.47 - 12,000.00 = 97,459.47. In year 17 less than a full
    // 12,000.00 is left, so the income drops to the remaining 9,010.25 and the value to .00.
    QTest::newRow("fixed monthly amount")
        << Entries{{FixedAmount, {}}}
        << QStringList{"  $100,000.00", " 10.00%", "  $1,000.00", "   .00%"}
        << QStringList{"Monthly amount of cash withdrawn", "Increase annual income by %"}
        << FixedAmountHead +
               QStringList{"", Heading, Underline, "  1      9,459.47     12,000.00     97,459.47"}
        << 17 << "      9,010.25           .00" << 10;
}

// Looks at the tab twice: first at what an option puts into boxes and captions, then at the report
// and chart figures that Calculate makes from those defaults.
void TestRetiredIncomeFrame::defaultsOfEachOption() {
    QFETCH(Entries, choice);
    QFETCH(QStringList, boxTexts);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, reportStart);
    QFETCH(int, years);
    QFETCH(QString, lastRowEnd);
    QFETCH(int, chartSource);
    typeEntries(choice);

    // The extra parentheses keep the commas inside the braces from being read as separate
    // arguments of the macro.
    QCOMPARE((QStringList{box("RIInCurrValue")->text(), box("RIInAnnIntGrowthRate")->text(),
                          box("RIInAnnIncWDrawnRate")->text(), box("RIInTimeInYrs")->text()}),
             boxTexts);
    QCOMPARE(caption(0), "Starting value of your investments");
    QCOMPARE(caption(1), "Annual interest/growth rate %");
    QCOMPARE((QStringList{caption(2), caption(3)}), captions);
    QVERIFY(m_driver->control<QRadioButton>(choice.isEmpty() ? "RIWDrawalChoice_0" : FixedAmount)
                ->isChecked());
    // Choosing an option must not calculate by itself.
    QVERIFY(results().isEmpty());

    m_driver->click("RICalculate");

    const QStringList lines = results().split(u'\n');
    QCOMPARE(lines.mid(0, reportStart.size()), reportStart);
    const QStringList rows = yearRows();
    QCOMPARE(rows.size(), years);
    // The year is right-aligned in its three characters, so 17 has to appear as " 17".
    QCOMPARE(rows.last().left(3), RSetField(QString::number(years), 3));
    if (!lastRowEnd.isEmpty()) {
        // 28 characters are the last two columns, income and value.
        QCOMPARE(rows.last().right(28), lastRowEnd);
    }
    // The totals line closes with the last year's value.
    QCOMPARE(lines.at(lines.size() - 2).left(3), "Tot");
    QCOMPARE(lines.at(lines.size() - 2).right(14), rows.last().right(14));
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(programState().chart.chartSource, chartSource);
    // The chart gets one point for each year row.
    QCOMPARE(programState().chart.chartPointCount, years);
    QVERIFY(m_driver->messages().isEmpty());
}

// Enter is pressed four times from the first box, and the names are those of the controls reached
// in turn.
void TestRetiredIncomeFrame::enterMovesThroughTheBoxesToCalculate() {
    QCOMPARE(m_driver->enterOrderFrom("RIInCurrValue", 4),
             (QStringList{"RIInAnnIntGrowthRate", "RIInAnnIncWDrawnRate", "RIInTimeInYrs",
                          "RICalculate"}));
    // Enter that arrives at Calculate gives it the focus but must not press it.
    QVERIFY(results().isEmpty());
}

// The expected text is the entire report, so a changed blank anywhere fails. The chart points
// equal the number of year rows, and 0 also decides which message wholeReports awaits.
void TestRetiredIncomeFrame::wholeReports_data() {
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("chartPoints");
    // The totals add up growth and income, 50,000.00 + 51,000.00 and 40,000.00 + 40,800.00, while
    // the value column repeats the last year's value.
    QTest::newRow("annual percentage defaults over 2 years")
        << Entries{{"RIInTimeInYrs", "2"}}
        << reportOf(PercentageHead + QStringList{"Time in years:                             2"},
                    {"  1     50,000.00     40,000.00    510,000.00",
                     "  2     51,000.00     40,800.00    520,200.00"},
                    "Tot    101,000.00     80,800.00    520,200.00")
        << 2;
    // Nothing drawn, nothing grown: the savings stand as they were, and nothing is charted.
    QTest::newRow("annual percentage, 0 years")
        << Entries{{"RIInTimeInYrs", "0"}}
        << reportOf(PercentageHead + QStringList{"Time in years:" + QString(30, u' ')}, {},
                    "Tot           .00           .00    500,000.00")
        << 0;
    // Without growth the 8 % still follows the shrinking value: 8 % of 460,000.00 is 36,800.00 and
    // 8 % of 423,200.00 is 33,856.00.
    QTest::newRow("annual percentage, rate 0")
        << Entries{{"RIInAnnIntGrowthRate", "0"}, {"RIInTimeInYrs", "3"}}
        << reportOf({"Starting value of investments:   $500,000.00",
                     "Annual interest/growth rate:             .00%",
                     "Annual income withdrawn as a (%):       8.00%",
                     "Time in years:                             3"},
                    {"  1           .00     40,000.00    460,000.00",
                     "  2           .00     36,800.00    423,200.00",
                     "  3           .00     33,856.00    389,344.00"},
                    "Tot           .00    110,656.00    389,344.00")
        << 3;
    // Eight whole years of 12,000.00, then the last 4,000.00 in the ninth.
    QTest::newRow("fixed amount, rate 0")
        << Entries{{FixedAmount, {}}, {"RIInAnnIntGrowthRate", "0"}}
        << reportOf({"Starting value of investments:   $100,000.00",
                     "Annual interest/growth rate:             .00%",
                     "Monthly amount of cash withdrawn:  $1,000.00",
                     "Increase annual income by:               .00%"},
                    {"  1           .00     12,000.00     88,000.00",
                     "  2           .00     12,000.00     76,000.00",
                     "  3           .00     12,000.00     64,000.00",
                     "  4           .00     12,000.00     52,000.00",
                     "  5           .00     12,000.00     40,000.00",
                     "  6           .00     12,000.00     28,000.00",
                     "  7           .00     12,000.00     16,000.00",
                     "  8           .00     12,000.00      4,000.00",
                     "  9           .00      4,000.00           .00"},
                    "Tot           .00    100,000.00           .00")
        << 9;
    // The last box is the yearly increase here, so "10" means 10 %. Year 2 draws 13,200.00; year 3
    // would draw 14,520.00, but the savings hold just 10,800.00, which closes the table.
    QTest::newRow("fixed amount with a yearly increase")
        << Entries{{FixedAmount, {}},
                   {"RIInCurrValue", "36000"},
                   {"RIInAnnIntGrowthRate", "0"},
                   {"RIInAnnIncWDrawnRate", "1000"},
                   {"RIInTimeInYrs", "10"}}
        << reportOf({"Starting value of investments:    $36,000.00",
                     "Annual interest/growth rate:             .00%",
                     "Monthly amount of cash withdrawn:  $1,000.00",
                     "Increase annual income by:             10.00%"},
                    {"  1           .00     12,000.00     24,000.00",
                     "  2           .00     13,200.00     10,800.00",
                     "  3           .00     10,800.00           .00"},
                    "Tot           .00     36,000.00           .00")
        << 3;
}

void TestRetiredIncomeFrame::wholeReports() {
    QFETCH(Entries, entries);
    QFETCH(QString, expected);
    QFETCH(int, chartPoints);
    typeEntries(entries);

    m_driver->click("RICalculate");

    QCOMPARE(results(), expected);
    QVERIFY(m_driver->messages().isEmpty());
    QCOMPARE(programState().chart.chartPointCount, chartPoints);

    m_driver->click("AllGraphs");
    // The chart button answers with message 4 when there are no points. Otherwise the list must
    // still be empty.
    QCOMPARE(m_driver->messages(), chartPoints == 0 ? QList<int>{4} : QList<int>{});
}

// The expected rows show the example behind the percentage help: 20 % growth and 15 % income on
// 100,000.00 give 20,000.00 and 15,000.00, leaving 105,000.00. Empty totals are not compared.
void TestRetiredIncomeFrame::helpExamplesAreWhatCalculateGives_data() {
    QTest::addColumn<Entries>("choice");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QStringList>("firstRows");
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("totals");
    QTest::newRow("annual percentage")
        << Entries{} << "       Using Percentage Option"
        << QStringList{"  1     20,000.00     15,000.00    105,000.00",
                       "  2     21,000.00     15,750.00    110,250.00",
                       "  3     22,050.00     16,537.50    115,762.50"}
        << 25 << QString();
    // The totals agree with the starting value: 201,010.25 drawn less 101,010.25 earned is
    // 100,000.00.
    QTest::newRow("fixed monthly amount")
        << Entries{{FixedAmount, {}}} << "       Using Fixed Amount Option"
        << QStringList{"  1      9,459.47     12,000.00     97,459.47"} << 17
        << "Tot    101,010.25    201,010.25           .00";
}

void TestRetiredIncomeFrame::helpExamplesAreWhatCalculateGives() {
    QFETCH(Entries, choice);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, firstRows);
    QFETCH(int, years);
    QFETCH(QString, totals);
    typeEntries(choice);

    m_driver->click("RIHelp");

    // Copied before anything is typed, because the first key empties Results and the help with it.
    const QStringList help = results().split(u'\n');
    QCOMPARE(help.first(), firstLine);
    QCOMPARE(programState().work.helpShown, HelpShown::Yes);
    // The example's figures on lines 5, 8, 11 and 14, typed as they stand: the boxes refuse the
    // blanks, commas and "%".
    typeEntries({{"RIInCurrValue", help.at(4)},
                 {"RIInAnnIntGrowthRate", help.at(7)},
                 {"RIInAnnIncWDrawnRate", help.at(10)},
                 {"RIInTimeInYrs", help.at(13)}});
    QVERIFY(results().isEmpty());

    m_driver->click("RICalculate");

    const QStringList rows = yearRows();
    QCOMPARE(rows.mid(0, firstRows.size()), firstRows);
    QCOMPARE(rows.size(), years);
    if (!totals.isEmpty()) {
        QVERIFY2(results().endsWith(Underline + "\n" + totals + "\n"), qPrintable(results()));
    }
}

// Help and reports share Results, so Print has to hand over whichever of them is shown, character
// for character.
void TestRetiredIncomeFrame::helpThenPrintPrintsTheHelp() {
    m_driver->click(FixedAmount);
    m_driver->click("RIHelp");
    const QString help = results();
    QVERIFY(help.startsWith("       Using Fixed Amount Option\n"));

    const QString printed = m_driver->printedBy("RIPrint");

    // No printer here: the report reached the printing step, which said so.
    QCOMPARE(m_driver->messages(), QList<int>{40});
    QCOMPARE(printed, help);
}

// Results is empty in two ways: never filled, and emptied by a change of option. Both must give
// message 1, and the two clicks in between must give none.
void TestRetiredIncomeFrame::printWithEmptyResultsShowsMessage1() {
    m_driver->click("RIPrint");
    m_driver->click("RICalculate");
    m_driver->click(FixedAmount);  // empties the report
    m_driver->click("RIPrint");

    QCOMPARE(m_driver->messages(), (QList<int>{1, 1}));
}

// Savings that outgrow the withdrawals would never run out, so the table has to end at a fixed
// number of years.
void TestRetiredIncomeFrame::fixedAmountStopsAfterFortyRows() {
    m_driver->click(FixedAmount);
    // 10 % of 100,000.00 earns far more than 100.00 a month.
    m_driver->typeInto("RIInAnnIncWDrawnRate", "100");

    m_driver->click("RICalculate");

    const QStringList rows = yearRows();
    QCOMPARE(rows.size(), 40);
    QCOMPARE(rows.last().left(3), " 40");
    // Position 17 follows the year and the growth column, which puts the annual income here: 12
    // times 100.00.
    QCOMPARE(rows.last().mid(17, 14), "      1,200.00");
    // The totals: forty years of 1,200.00, and the value the savings still hold.
    const QString totals = results().split(u'\n').at(5 + 2 + 40 + 1);
    QCOMPARE(totals.mid(17, 14), "     48,000.00");
    QCOMPARE(totals.right(14), rows.last().right(14));
    // The commas go before the text is read as a number. A value above the starting 100,000.00
    // shows that the limit ended the table, not empty savings.
    QVERIFY(ReadNumber(QString(totals.right(14)).remove(u',')) > 100000);
    QCOMPARE(programState().chart.chartPointCount, 40);
    // The caption ends in a blank because the chart heading continues it with the number of years.
    QCOMPARE(programState().chart.chartCaption, "Retirement beginning balance over ");
}

void TestRetiredIncomeFrame::withdrawalAboveTheSavingsShowsMessage7_data() {
    QTest::addColumn<Entries>("entries");
    QTest::newRow("120,000.00 a year from 100,000.00")
        << Entries{{FixedAmount, {}}, {"RIInAnnIncWDrawnRate", "10000"}};
    // 150 % of the default 500,000.00 would take 750,000.00 in the first year.
    QTest::newRow("150 % of the value each year") << Entries{{"RIInAnnIncWDrawnRate", "150"}};
}

void TestRetiredIncomeFrame::withdrawalAboveTheSavingsShowsMessage7() {
    QFETCH(Entries, entries);
    // Leaves 20 chart points behind, so that message 4 further down proves that the refused
    // calculation removed them.
    m_driver->click("RICalculate");
    QCOMPARE(programState().chart.chartPointCount, 20);
    typeEntries(entries);
    // Comes after the typing, which would have emptied the help again. The text shows whether the
    // refusal leaves Results untouched.
    m_driver->click("RIHelp");
    const QString help = results();

    m_driver->click("RICalculate");

    QCOMPARE(m_driver->messages(), QList<int>{7});
    QCOMPARE(results(), help);
    // Nothing is left to chart, and Print still prints what Results shows.
    m_driver->click("AllGraphs");
    const QString printed = m_driver->printedBy("RIPrint");
    QCOMPARE(m_driver->messages(), (QList<int>{7, 4, 40}));
    QCOMPARE(printed, help);
}

void TestRetiredIncomeFrame::failureShowsMessage3Once_data() {
    QTest::addColumn<Entries>("entries");
    // How many months the rest of nothing lasts at nothing a month divides by zero.
    QTest::newRow("starting value and monthly amount 0")
        << Entries{{FixedAmount, {}}, {"RIInCurrValue", "0"}, {"RIInAnnIncWDrawnRate", "0"}};
    // The first year alone would earn about 9e17 at this rate. The starting value itself is
    // accepted, as message 3 from Calculate is the only one expected.
    QTest::newRow("growth beyond the largest amount")
        << Entries{{"RIInCurrValue", "900000000000000"}, {"RIInAnnIntGrowthRate", "99999"}};
}

void TestRetiredIncomeFrame::failureShowsMessage3Once() {
    QFETCH(Entries, entries);
    typeEntries(entries);
    m_driver->click("RIHelp");
    const QString help = results();

    m_driver->click("RICalculate");

    QCOMPARE(m_driver->messages(), QList<int>{3});
    QCOMPARE(results(), help);
    QCOMPARE(programState().chart.chartPointCount, 0);

    // Figures that work calculate as before.
    m_driver->click("RIWDrawalChoice_0");
    m_driver->click("RICalculate");
    QCOMPARE(yearRows().size(), 20);
    // The list is unchanged, so the second calculation gave no message of its own.
    QCOMPARE(m_driver->messages(), QList<int>{3});
}

void TestRetiredIncomeFrame::firstKeyEmptiesTheReport_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"RIInCurrValue", "RIInAnnIntGrowthRate", "RIInAnnIncWDrawnRate", "RIInTimeInYrs"}) {
        QTest::newRow(name) << QString(name);
    }
}

void TestRetiredIncomeFrame::firstKeyEmptiesTheReport() {
    QFETCH(QString, name);
    m_driver->click("RICalculate");
    QVERIFY(!results().isEmpty());
    // The click merely moves the focus into the box; the report must go with the key that follows,
    // without waiting for Enter.
    m_driver->click(name);

    m_driver->type("5");

    QVERIFY(results().isEmpty());
    // The program state keeps a text of the report besides the one on screen, and both have to be
    // emptied.
    QVERIFY(programState().work.reportTexts[1].isEmpty());
}

void TestRetiredIncomeFrame::optionChangeSetsUpTheBoxes() {
    // A figure of its own, so that the default found after the change of option cannot be a
    // leftover.
    m_driver->typeInto("RIInCurrValue", "1000");
    m_driver->click("RICalculate");

    m_driver->click(FixedAmount);

    QVERIFY(results().isEmpty());
    // The fixed amount is stored as 2 and the annual percentage as 0.
    QCOMPARE(programState().work.calcOption, 2);
    QCOMPARE(box("RIInCurrValue")->text(), "  $100,000.00");
    QCOMPARE(box("RIInAnnIncWDrawnRate")->text(), "  $1,000.00");
    QCOMPARE(caption(3), "Increase annual income by %");
    // The last box takes a percentage with decimals now.
    m_driver->typeInto("RIInTimeInYrs", "2.5");
    QCOMPARE(box("RIInTimeInYrs")->text(), "  2.50%");
    QCOMPARE(programState().work.inputStore.at(4), Money::fromDouble(2.5));
    m_driver->typeInto("RIInAnnIncWDrawnRate", "1500");
    QCOMPARE(box("RIInAnnIncWDrawnRate")->text(), "  $1,500.00");

    m_driver->click("RIWDrawalChoice_0");

    QCOMPARE(programState().work.calcOption, 0);
    QCOMPARE(box("RIInCurrValue")->text(), "  $500,000.00");
    QCOMPARE(box("RIInAnnIncWDrawnRate")->text(), "  8.00%");
    QCOMPARE(box("RIInTimeInYrs")->text(), "    20");
    QCOMPARE(caption(2), "Annual income withdrawn as a (%)");
    QCOMPARE(caption(3), "Time in years");
    // Whole years again: the period is refused.
    m_driver->typeInto("RIInTimeInYrs", "2.5");
    // The keys 2 and 5 still arrive, so the box ends up with 25 rather than 2.
    QCOMPARE(box("RIInTimeInYrs")->text(), "    25");
    QVERIFY(m_driver->messages().isEmpty());
}

// Under the percentage option 45 years are cut to 40, both in the box and in the store, with
// message 5. With the fixed amount the same box holds a percentage, so 45 stays and the list gains
// no second 5.
void TestRetiredIncomeFrame::yearsLimitOnlyUnderAnnualPercentage() {
    m_driver->typeInto("RIInTimeInYrs", "45");

    QCOMPARE(m_driver->messages(), QList<int>{5});
    QCOMPARE(box("RIInTimeInYrs")->text(), "    40");
    QCOMPARE(programState().work.inputStore.at(4), Money::fromInteger(40));

    m_driver->click(FixedAmount);
    m_driver->typeInto("RIInTimeInYrs", "45");

    QCOMPARE(m_driver->messages(), QList<int>{5});
    QCOMPARE(box("RIInTimeInYrs")->text(), " 45.00%");
}

void TestRetiredIncomeFrame::tabChangeStartsAgainFromAnnualPercentage() {
    m_driver->click(FixedAmount);
    // Leaves a report and chart points that the change of tab has to clear.
    m_driver->click("RICalculate");

    m_driver->clickTab(WorkspaceDriver::CompoundGainTab);
    m_driver->clickTab(WorkspaceDriver::RetiredIncomeTab);

    QVERIFY(results().isEmpty());
    QVERIFY(m_driver->control<QRadioButton>("RIWDrawalChoice_0")->isChecked());
    QCOMPARE(box("RIInAnnIncWDrawnRate")->text(), "  8.00%");
    QCOMPARE(caption(3), "Time in years");
    QCOMPARE(programState().work.calcOption, 0);
    QCOMPARE(programState().chart.chartPointCount, 0);
}

// Creates the QApplication that the widgets need. The moc file is included at the end because the
// class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestRetiredIncomeFrame)
#include "tst_retired_income_frame.moc"
