#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../support/calculator_tab_test.h"
#include "../support/workspace_driver.h"
#include "state/program_state.h"

namespace {

// A report line: the caption, then the value right-aligned to column 44 (an empty value leaves
// the caption alone, trailing blanks and all).
QString line(const QString& caption, const QString& value) {
    // "Compound interest periods/yr:     " has 34 characters, which leaves 10 for the value, so
    // "Monthly" gets three blanks before it.
    return value.isEmpty() ? caption : caption + value.rightJustified(44 - int(caption.size()));
}

// What the result labels of both frames show.
struct Results {
    QString total;  // conventional total interest
    QString perYear;
    QString days;
    QString saved;
    QString years;
    QString each;
    QString scheduleTotal;
};

// The inputs as the report prints them, without padding. The rate has no percent sign, because
// blockOf adds it.
struct Inputs {
    QString compounding;
    QString principal;
    QString rate;
    QString term;
    QString payment;
    QString frequency;
};

// The payment is the solved one. With the defaults the payment is the figure to find.
const Inputs DefaultInputs = {"Monthly", "$100,000.00", "6.500", "25", "$675.21", "Biweekly(acl)"};
const Results DefaultResults = {"$102,562.14", "26",      "365.00",    "$21,004.87",
                                "20.68",       "$337.60", "$81,557.27"};
// What a failed calculation leaves: seven empty texts, so blockOf prints bare captions.
const Results NoResults = {};

// One Calculate block as Results shows it.
QString blockOf(const Inputs& in, const Results& out) {
    // The percent sign is added after the rate has been aligned, so it stands in column 45, one
    // beyond the other values.
    const QStringList lines = {
        "           Conventional Mortgage",
        line("Compound interest periods/yr:     ", in.compounding),
        line("Principal amount of mortgage:  ", in.principal),
        line("Annual interest rate %:               ", in.rate) + "%",
        line("Amortization period in years:          ", in.term),
        line("Monthly principal + interest:  ", in.payment),
        line("Total interest paid:           ", out.total),
        "",
        "             Accelerated Mortgage",
        line("Frequency/type of payment:     ", in.frequency),
        line("Number of payments each year:             ", out.perYear),
        line("Number of days in year used:          ", out.days),
        line("Interest saved v normal mtge:  ", out.saved),
        line("No. of years to final payment:         ", out.years),
        line("Each payment, Principal + int: ", out.each),
        line("Total interest paid:           ", out.scheduleTotal),
        QString(44, u'_'),
        "",
    };
    // The closing line end, after the empty last entry, gives the blank line between two blocks.
    return lines.join(u'\n') + u'\n';
}

const QString DefaultBlock = blockOf(DefaultInputs, DefaultResults);

// The names stand in the order of the fields of Results. labels() fills the struct by position, so
// a change to one order must be made in the other.
const char* const ResultLabels[] = {"MTTotalPmts", "MTNumPmts", "MTDaysInYear", "MTTotIntSaved",
                                    "MTNumYrs",    "MTPiPmt",   "MTTotIntPaid"};

}  // namespace

// Needed to use Results as a column type in the frequency table.
Q_DECLARE_METATYPE(Results)

class TestMortgageTablesFrame : public CalculatorTabTest {
    Q_OBJECT
public:
    // The base class receives the tab that the tests work on.
    TestMortgageTablesFrame() : CalculatorTabTest(WorkspaceDriver::MortgageTablesTab) {}

private Q_SLOTS:
    void defaultsAreSolvedOnSetUp();
    void enterRunsThroughTheFigures();
    void compounding_data();
    void compounding();
    void frequency_data();
    void frequency();
    void daysOption_data();
    void daysOption();
    void frequenciesWithoutDaysChooseNone();
    void findYears();
    void findPrincipal();
    void figureToFindTakesNoTyping();
    void paymentOutsideTheTerm_data();
    void paymentOutsideTheTerm();
    void calculateRightAfterABadPayment_data();
    void calculateRightAfterABadPayment();
    void wrongEntryShowsMessage3_data();
    void wrongEntryShowsMessage3();
    void termAbove40IsCut();
    void threeDecimalRate();
    void largestFigures();
    void calculateAfterAFailureAppendsEmptyValues();
    void leavingAButtonRecalculatesNothing_data();
    void leavingAButtonRecalculatesNothing();
    void tenthAndEleventhCalculate();
    void helpThenCalculate();
    void printAfterClearResults();
    void tabChangeStartsAgainFromTheDefaults();

private:
    QString label(const char* name) const { return m_driver->control<QLabel>(name)->text(); }
    QRadioButton* option(const QString& name) const {
        return m_driver->control<QRadioButton>(name);
    }
    Results labels() const;
    // Moves the list's choice with arrow keys from where it stands to `item`, then Enter.
    void choose(const char* list, const QString& item);
    // Gives the index of the checked days option, 0 to 6, or -1 when none is checked.
    int checkedDaysOption() const;
};

Results TestMortgageTablesFrame::labels() const {
    QStringList texts;
    for (const char* name : ResultLabels) {
        // The money labels are padded on the left, so they are trimmed to match the plain texts in
        // Results.
        texts << label(name).trimmed();
    }
    return {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
}

void TestMortgageTablesFrame::choose(const char* list, const QString& item) {
    auto* combo = m_driver->control<QComboBox>(list);
    // The click gives the list the focus, so that the keys that follow reach it.
    m_driver->click(list);
    const int target = combo->findText(item);
    // For an unknown text the index is -1, which Key_Up cannot reach, and the loop below would not
    // end.
    QVERIFY(target >= 0);
    // The index is read again after each key, so the loop works upwards and downwards from any
    // starting item.
    while (combo->currentIndex() != target) {
        m_driver->press(combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
    // Enter leaves the list, and leaving is what starts the calculation. The focus moves on to the
    // next control in the Enter order.
    m_driver->press(Qt::Key_Return);
}

int TestMortgageTablesFrame::checkedDaysOption() const {
    for (int i = 0; i <= 6; ++i) {
        if (option(QString("MTIRFactor_%1").arg(i))->isChecked()) {
            return i;
        }
    }
    return -1;
}

// The tab has to be solved as soon as it appears, before any key or click, while the report waits
// for Calculate.
void TestMortgageTablesFrame::defaultsAreSolvedOnSetUp() {
    QCOMPARE(m_driver->control<QComboBox>("MTCompPeriod")->currentText(), "Monthly");
    QCOMPARE(box("MTInPrincipal")->text(), "  $100,000.00");
    QCOMPARE(box("MTInRate")->text(), " 6.500%");
    QCOMPARE(box("MTInTerm")->text(), "   25");
    QCOMPARE(box("MTInMthPayment")->text(), "      $675.21");
    QCOMPARE(m_driver->control<QComboBox>("MTFreqPmt")->currentText(), "Biweekly(acl)");
    QCOMPARE(label("MTTotalPmts"), "  $102,562.14");
    QCOMPARE(label("MTNumPmts"), "26");
    QCOMPARE(label("MTDaysInYear"), "365.00");
    QCOMPARE(label("MTTotIntSaved"), "   $21,004.87");
    QCOMPARE(label("MTNumYrs"), "20.68");
    QCOMPARE(label("MTPiPmt"), "      $337.60");
    QCOMPARE(label("MTTotIntPaid"), "   $81,557.27");
    QVERIFY(option("MTPaymentOpt")->isChecked());
    QCOMPARE(checkedDaysOption(), 1);
    // Option 6 means that no days apply. The program selects it, and the user never sees it.
    QVERIFY(!option("MTIRFactor_6")->isVisible());
    // The figure to find is locked and the inputs are open.
    QVERIFY(box("MTInMthPayment")->isReadOnly());
    QVERIFY(!box("MTInPrincipal")->isReadOnly());
    QVERIFY(!box("MTInTerm")->isReadOnly());
    // Solving on set-up fills the labels but writes no report.
    QVERIFY(m_driver->results().isEmpty());

    m_driver->click("MTCalculate");

    QCOMPARE(m_driver->results(), DefaultBlock);
    QVERIFY(m_driver->messages().isEmpty());
    const ChartHandOver& chart = programState().chart;
    QCOMPARE(chart.chartSource, 5);
    QCOMPARE(chart.chartPointCount, 1);
    // The charted totals equal the amounts in the labels, to the cent: conventional interest in
    // column 1, accelerated in column 2.
    QCOMPARE(programState().work.chartTable.at(1, 1), Money::fromDouble(102562.14));
    QCOMPARE(programState().work.chartTable.at(1, 2), Money::fromDouble(81557.27));
}

void TestMortgageTablesFrame::enterRunsThroughTheFigures() {
    // The payment box keeps its place in the order although it is locked. Six steps end on
    // MTCalculate.
    QCOMPARE(m_driver->enterOrderFrom("MTCompPeriod", 6),
             (QStringList{"MTInPrincipal", "MTInRate", "MTInTerm", "MTInMthPayment", "MTFreqPmt",
                          "MTCalculate"}));
    // Reaching the button with Enter does not press it.
    QVERIFY(m_driver->results().isEmpty());
}

void TestMortgageTablesFrame::compounding_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("total");
    QTest::newRow("semiannual") << "Semiannual"
                                << "$669.82"
                                << "$100,947.13";
    QTest::newRow("quarterly") << "Quarterly"
                               << "$673.03"
                               << "$101,908.51";
    QTest::newRow("monthly") << "Monthly"
                             << "$675.21"
                             << "$102,562.14";
}

void TestMortgageTablesFrame::compounding() {
    QFETCH(QString, item);
    QFETCH(QString, payment);
    QFETCH(QString, total);
    // Going through Annual first makes the default, Monthly, a real change as well. Otherwise that
    // row would pass without a calculation.
    choose("MTCompPeriod", "Annual");
    choose("MTCompPeriod", item);
    // Enter on this list moves the focus to the principal box.
    QCOMPARE(m_driver->focusName(), "MTInPrincipal");

    QCOMPARE(box("MTInMthPayment")->text().trimmed(), payment);
    QCOMPARE(label("MTTotalPmts").trimmed(), total);
    QVERIFY(m_driver->messages().isEmpty());
}

void TestMortgageTablesFrame::frequency_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<Results>("results");
    // These are the amounts that the tests of the arithmetic expect, without padding.
    QTest::newRow("monthly") << "Monthly" << Results{"$102,562.14", "12",      "Normal",     "$.00",
                                                     "25.00",       "$675.21", "$102,562.14"};
    QTest::newRow("semimonthly") << "Semimonthly"
                                 << Results{"$102,562.14", "24",      "Normal",     "$682.82",
                                            "24.92",       "$337.60", "$101,879.32"};
    QTest::newRow("2 weeks") << "2 Weeks"
                             << Results{"$102,562.14", "26",      "365.00",     "$1,557.45",
                                        "24.81",       "$311.63", "$101,004.70"};
    QTest::newRow("1 week") << "1 Week"
                            << Results{"$102,562.14", "52",      "365.00",     "$1,866.49",
                                       "24.77",       "$155.82", "$100,695.65"};
    QTest::newRow("biweekly accelerated") << "Biweekly(acl)" << DefaultResults;
    QTest::newRow("weekly accelerated")
        << "Weekly(acl)"
        << Results{"$102,562.14", "52", "365.00", "$21,241.68", "20.66", "$168.80", "$81,320.47"};
}

// Leaving the list recalculates; Calculate then reports the labels as they stand.
void TestMortgageTablesFrame::frequency() {
    QFETCH(QString, item);
    QFETCH(Results, results);
    // Monthly comes first so that the default Biweekly(acl) is a change too. It also takes the
    // weekly frequencies through the state in which no days option applies.
    choose("MTFreqPmt", "Monthly");
    choose("MTFreqPmt", item);
    QCOMPARE(m_driver->focusName(), "MTCalculate");

    // Compared field by field, so that a failure names the label that is wrong.
    const Results shown = labels();
    QCOMPARE(shown.total, results.total);
    QCOMPARE(shown.perYear, results.perYear);
    QCOMPARE(shown.days, results.days);
    QCOMPARE(shown.saved, results.saved);
    QCOMPARE(shown.years, results.years);
    QCOMPARE(shown.each, results.each);
    QCOMPARE(shown.scheduleTotal, results.scheduleTotal);

    // The focus is already on MTCalculate, so Enter presses it.
    m_driver->press(Qt::Key_Return);

    Inputs inputs = DefaultInputs;
    // Frequency affects the accelerated half of the block alone. The conventional inputs keep
    // their defaults.
    inputs.frequency = item;
    QCOMPARE(m_driver->results(), blockOf(inputs, results));
}

void TestMortgageTablesFrame::daysOption_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("saved");
    QTest::newRow("365,25 biweekly") << 0 << "Biweekly(acl)"
                                     << "365.25"
                                     << "$21,141.75";
    QTest::newRow("363 1 week") << 5 << "1 Week"
                                << "363.00"
                                << "$215.19";
}

// A days option takes effect on leaving it.
void TestMortgageTablesFrame::daysOption() {
    QFETCH(int, index);
    QFETCH(QString, frequency);
    // The frequency is chosen before the option, because the options are disabled for a frequency
    // that uses no days.
    choose("MTFreqPmt", frequency);
    m_driver->click(QString("MTIRFactor_%1").arg(index));
    QCOMPARE(checkedDaysOption(), index);

    // This click first takes the focus off the option, which recalculates, and then reports. The
    // block must therefore show the new days.
    m_driver->click("MTCalculate");

    QTEST(label("MTDaysInYear"), "days");
    QTEST(label("MTTotIntSaved").trimmed(), "saved");
    // The label's text can follow the caption directly: 38 characters of caption and the 6 of
    // "365.25" fill the 44 columns.
    QVERIFY(m_driver->results().contains(
        "\nNumber of days in year used:          " + label("MTDaysInYear") + "\n"));
}

void TestMortgageTablesFrame::frequenciesWithoutDaysChooseNone() {
    // An option other than the default is chosen first, to show below that it is not remembered.
    m_driver->click("MTIRFactor_3");
    choose("MTFreqPmt", "Monthly");
    QCOMPARE(checkedDaysOption(), 6);
    QCOMPARE(label("MTDaysInYear"), "Normal");
    // The six visible options are disabled while the frequency uses no days.
    for (int i = 0; i < 6; ++i) {
        QVERIFY(!option(QString("MTIRFactor_%1").arg(i))->isEnabled());
    }

    // Moving between two frequencies without days leaves the hidden option selected.
    choose("MTFreqPmt", "Semimonthly");
    QCOMPARE(checkedDaysOption(), 6);

    choose("MTFreqPmt", "Weekly(acl)");
    // The choice returns to 365 days, option 1, and not to option 3, which was checked before
    // Monthly.
    QCOMPARE(checkedDaysOption(), 1);
    QVERIFY(option("MTIRFactor_0")->isEnabled());
    QCOMPARE(label("MTDaysInYear"), "365.00");
    QCOMPARE(label("MTTotIntPaid").trimmed(), "$81,320.47");
}

void TestMortgageTablesFrame::findYears() {
    // Choosing what to find moves the lock from the payment box to the term box.
    m_driver->click("MTTermOpt");
    QVERIFY(box("MTInTerm")->isReadOnly());
    QVERIFY(!box("MTInMthPayment")->isReadOnly());
    // The box already showed 675.21, but the solved payment behind it was 675.2071. Typing the
    // rounded amount changes the figure, and the term becomes 24.9997 years, shown as "25." with
    // its point.
    m_driver->typeInto("MTInMthPayment", "675.21");

    QCOMPARE(box("MTInTerm")->text(), "  25.");
    QCOMPARE(label("MTTotalPmts").trimmed(), "$102,560.86");
    QCOMPARE(label("MTNumYrs"), "20.68");
    QCOMPARE(label("MTTotIntPaid").trimmed(), "$81,556.43");

    m_driver->click("MTCalculate");

    Inputs inputs = DefaultInputs;
    // The report takes the text of the term box, so the point of a solved term appears there too.
    inputs.term = "25.";
    QCOMPARE(m_driver->results(), blockOf(inputs, {"$102,560.86", "26", "365.00", "$21,004.43",
                                                   "20.68", "$337.61", "$81,556.43"}));
    QVERIFY(m_driver->messages().isEmpty());
}

void TestMortgageTablesFrame::findPrincipal() {
    // Each entry below recalculates on its own. The principal is checked after the last one, when
    // payment, term and frequency are all in place.
    m_driver->click("MTPrincipalOpt");
    m_driver->typeInto("MTInMthPayment", "1000");
    m_driver->typeInto("MTInTerm", "30");
    choose("MTFreqPmt", "Weekly(acl)");

    QCOMPARE(box("MTInPrincipal")->text(), "  $158,210.82");
    QCOMPARE(label("MTTotalPmts").trimmed(), "$201,789.18");
    QCOMPARE(label("MTNumYrs"), "23.94");
    // The accelerated weekly payment is a quarter of the monthly one, 1,000 / 4.
    QCOMPARE(label("MTPiPmt").trimmed(), "$250.00");
    QCOMPARE(label("MTTotIntPaid").trimmed(), "$153,004.23");
    QCOMPARE(label("MTTotIntSaved").trimmed(), "$48,784.94");
}

void TestMortgageTablesFrame::figureToFindTakesNoTyping() {
    // The keys go to a locked box and must change neither its text nor its figure.
    m_driver->typeInto("MTInMthPayment", "900");
    QCOMPARE(box("MTInMthPayment")->text(), "      $675.21");

    // Unlocked again, the payment box keeps the solved figure and takes typing.
    m_driver->click("MTTermOpt");
    // Entering the box and leaving it without typing is no edit. The term stays "   25", whereas a
    // new solution would show "  25.".
    m_driver->click("MTInMthPayment");
    m_driver->press(Qt::Key_Return);
    QCOMPARE(box("MTInTerm")->text(), "   25");
    m_driver->typeInto("MTInMthPayment", "900");
    QCOMPARE(box("MTInMthPayment")->text(), "      $900.00");
    QCOMPARE(box("MTInTerm")->text(), "14.21");
}

// Both limits are tested from each side: a cent below the smallest payment that repays, and a
// payment equal to the principal.
void TestMortgageTablesFrame::paymentOutsideTheTerm_data() {
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("text");
    const QString tooSmall = "Payment is too small, repayment would take over 40 years.";
    const QString tooLarge = "Payment is too large. Greater than principal.";
    QTest::newRow("below the month's interest") << "500" << tooSmall;
    QTest::newRow("a cent short of 40 years") << "585.44" << tooSmall;
    QTest::newRow("equal to the principal") << "100000" << tooLarge;
    QTest::newRow("above the principal") << "250000" << tooLarge;
}

void TestMortgageTablesFrame::paymentOutsideTheTerm() {
    QFETCH(QString, payment);
    QString shown;
    // The script is set up before the keys are sent, because the message box is modal and typeInto
    // does not go on until it has been closed. The step runs while the box is open.
    DialogScript script({[&shown](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box != nullptr);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        shown = box->text();
        // Closing the box here lets the interrupted typeInto finish.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }});
    m_driver->click("MTTermOpt");
    m_driver->typeInto("MTInMthPayment", payment);

    QTEST(shown, "text");
    // Shows that the box did appear. Without it a step that never ran would be noticed only
    // through an empty text.
    QVERIFY(script.allStepsTaken());
    QVERIFY(script.messages.isEmpty());
    // The box closed, the window is active again with the focus where the message put it.
    m_driver->window()->activateWindow();
    // The focus can be read reliably only once the window is active again.
    QVERIFY(QTest::qWaitForWindowActive(m_driver->window()));
    QCOMPARE(m_driver->focusName(), "MTInMthPayment");
    QCOMPARE(box("MTInTerm")->text(), QString());
    for (const char* name : ResultLabels) {
        if (QByteArray(name) != "MTDaysInYear") {
            QCOMPARE(label(name), QString());
        }
    }

    // The smallest payment that repays within the limit.
    m_driver->type("585.45");
    m_driver->press(Qt::Key_Return);
    QCOMPARE(box("MTInTerm")->text(), "  40.");
    QCOMPARE(label("MTTotalPmts").trimmed(), "$181,031.56");
    // The accepted payment brings no second message box.
    QCOMPARE(script.seen.size(), 1);
}

// A click moves the focus to Calculate at once, while an access key acts a moment later, so the
// two reach the calculation by different routes.
void TestMortgageTablesFrame::calculateRightAfterABadPayment_data() {
    QTest::addColumn<bool>("accessKey");
    QTest::newRow("click") << false;
    QTest::newRow("access key") << true;
}

// Leaving the box for Calculate and the Calculate itself fail alike: one message, one block.
void TestMortgageTablesFrame::calculateRightAfterABadPayment() {
    QFETCH(bool, accessKey);
    // A script without steps, used here for the names of the dialogs that it records.
    DialogScript script;
    m_driver->click("MTTermOpt");
    m_driver->click("MTInMthPayment");
    // The 500 is still being edited at this point. Calculate is what makes the focus leave the
    // box.
    m_driver->type("500");

    if (accessKey) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    } else {
        m_driver->click("MTCalculate");
    }

    // An access key clicks a moment later.
    QTRY_COMPARE(script.seen, QStringList{"MTPaymentMessage"});
    Inputs inputs = DefaultInputs;
    // A failure empties the box of the figure to find and keeps the payment that was typed.
    inputs.term = "";
    inputs.payment = "$500.00";
    const QString failedBlock = blockOf(inputs, NoResults);
    // Retried for the same reason as above: after an access key the block may arrive later than
    // the message.
    QTRY_COMPARE(m_driver->results(), failedBlock);
    // Counted again once the block is there, since a second message from Calculate itself would
    // come by then.
    QCOMPARE(script.seen.size(), 1);

    // Calculate again is an action of its own.
    m_driver->click("MTCalculate");
    // Nothing is being edited now, so this failure belongs to Calculate alone and is reported
    // again. It also adds a second failed block.
    QCOMPARE(script.seen, (QStringList{"MTPaymentMessage", "MTPaymentMessage"}));
    QCOMPARE(m_driver->results(), failedBlock.repeated(2));
    QVERIFY(script.messages.isEmpty());
}

void TestMortgageTablesFrame::wrongEntryShowsMessage3_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    // The box that is to be solved. After a failure the payment box shows a zero amount, while the
    // principal and term boxes are empty.
    QTest::addColumn<QString>("foundBox");
    QTest::addColumn<QString>("found");  // its text afterwards
    QTest::newRow("principal 0") << "MTPaymentOpt"
                                 << "MTInPrincipal"
                                 << "0"
                                 << "MTInMthPayment"
                                 << "         $.00";
    QTest::newRow("rate 0") << "MTPaymentOpt"
                            << "MTInRate"
                            << "0"
                            << "MTInMthPayment"
                            << "         $.00";
    QTest::newRow("term 0") << "MTPaymentOpt"
                            << "MTInTerm"
                            << "0"
                            << "MTInMthPayment"
                            << "         $.00";
    // The payment is an input here, so its zero is the wrong entry and the principal is what gets
    // cleared.
    QTest::newRow("payment 0, finding principal") << "MTPrincipalOpt"
                                                  << "MTInMthPayment"
                                                  << "0"
                                                  << "MTInPrincipal" << QString();
    QTest::newRow("rate 0, finding years") << "MTTermOpt"
                                           << "MTInRate"
                                           << "0"
                                           << "MTInTerm" << QString();
}

void TestMortgageTablesFrame::wrongEntryShowsMessage3() {
    QFETCH(QString, find);
    // This local name hides the box() helper, which is why the text below is read through the
    // driver.
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, foundBox);
    m_driver->click(find);
    m_driver->typeInto(box, keys);

    // One entry gives one message: solving on leaving the box reports the failure once.
    QCOMPARE(m_driver->messages(), QList<int>{3});
    QTEST(m_driver->control<QLineEdit>(foundBox)->text(), "found");
    for (const char* name : ResultLabels) {
        QCOMPARE(label(name), QString());
    }
    // No dialog is recorded. A wrong entry goes out as a numbered message, unlike a payment
    // outside the limits, which opens MTPaymentMessage.
    QCOMPARE(m_driver->messageRecorder().seen, QStringList());
}

void TestMortgageTablesFrame::termAbove40IsCut() {
    // A term beyond the limit is brought down to 40 and reported with message 5. The calculation
    // then goes on with 40, as the payment of 585.46 shows.
    m_driver->typeInto("MTInTerm", "45");

    QCOMPARE(m_driver->messages(), QList<int>{5});
    QCOMPARE(box("MTInTerm")->text(), "   40");
    QCOMPARE(box("MTInMthPayment")->text(), "      $585.46");
    QCOMPARE(label("MTTotalPmts").trimmed(), "$181,019.26");
}

void TestMortgageTablesFrame::threeDecimalRate() {
    // Further decimals are cut and not rounded: 6.1255 becomes 6.125 and 100000.555 becomes
    // 100,000.55. Rounding would give 6.126 and .56.
    m_driver->click("MTInRate");
    m_driver->type("6.1255");
    m_driver->press(Qt::Key_Return);
    m_driver->typeInto("MTInPrincipal", "100000.555");

    QCOMPARE(box("MTInRate")->text(), " 6.125%");
    QCOMPARE(box("MTInPrincipal")->text(), "  $100,000.55");
    // Back to a round principal, so that the known figures for 6.125% can be checked.
    m_driver->typeInto("MTInPrincipal", "100000");
    QCOMPARE(box("MTInMthPayment")->text(), "      $651.96");
    QCOMPARE(label("MTTotIntPaid").trimmed(), "$76,932.55");

    m_driver->click("MTCalculate");
    QVERIFY(m_driver->results().contains("\nAnnual interest rate %:                6.125%\n"));
}

// The largest figure each box keeps, and one beyond Money, which the box refuses.
void TestMortgageTablesFrame::largestFigures() {
    // The box shows the first 13 characters of the formatted amount, but the whole figure is used:
    // the payment is over 675 thousand million, cut in the same way.
    m_driver->typeInto("MTInPrincipal", "99999999999999");
    QCOMPARE(box("MTInPrincipal")->text(), "$99,999,999,9");
    QCOMPARE(box("MTInMthPayment")->text(), "$675,207,146,");
    QVERIFY(m_driver->messages().isEmpty());

    // Compounding this rate over 25 years goes beyond a double, so solving fails with message 3
    // and the labels are cleared.
    m_driver->typeInto("MTInRate", "99999999999999");
    QCOMPARE(m_driver->messages(), QList<int>{3});
    QCOMPARE(label("MTTotalPmts"), QString());

    // The refused entry adds one message and the box returns to its previous text.
    m_driver->typeInto("MTInPrincipal", "9999999999999999999");
    QCOMPARE(m_driver->messages(), (QList<int>{3, 3}));
    QCOMPARE(box("MTInPrincipal")->text(), "$99,999,999,9");

    // The rate is still the impossible one, so Calculate fails once more. The failed block is
    // counted as a comparison all the same.
    m_driver->click("MTCalculate");
    QCOMPARE(m_driver->messages(), (QList<int>{3, 3, 3}));
    QCOMPARE(programState().work.comparisonCount, 1);
}

void TestMortgageTablesFrame::calculateAfterAFailureAppendsEmptyValues() {
    m_driver->click("MTCalculate");
    m_driver->typeInto("MTInRate", "0");
    QCOMPARE(m_driver->messages(), QList<int>{3});

    m_driver->click("MTCalculate");

    // The first message came on leaving the rate box. Calculate is a separate action that solves
    // again, so it reports the same failure a second time.
    QCOMPARE(m_driver->messages(), (QList<int>{3, 3}));
    Inputs inputs = DefaultInputs;
    // Zero is printed without a digit before the point, in the rate as in the payment.
    inputs.rate = ".000";
    inputs.payment = "$.00";
    QCOMPARE(m_driver->results(), DefaultBlock + blockOf(inputs, NoResults));
    QCOMPARE(programState().chart.chartPointCount, 2);
    // The failed comparison takes row 2 with zero totals and does not skip it.
    QCOMPARE(programState().work.chartTable.at(2, 1), Money());
    QCOMPARE(programState().work.chartTable.at(2, 2), Money());
}

void TestMortgageTablesFrame::leavingAButtonRecalculatesNothing_data() {
    QTest::addColumn<int>("tabs");  // presses of Tab from Calculate
    QTest::addColumn<QString>("button");
    QTest::newRow("calculate") << 0 << "MTCalculate";
    QTest::newRow("print") << 1 << "MTPrint";
    QTest::newRow("help") << 2 << "MTHelp";
}

// After a failed Calculate, the focus passing over the buttons and on into a box shows no
// message again and changes no figure.
void TestMortgageTablesFrame::leavingAButtonRecalculatesNothing() {
    QFETCH(int, tabs);
    m_driver->typeInto("MTInRate", "0");
    m_driver->click("MTCalculate");
    QCOMPARE(m_driver->messages(), (QList<int>{3, 3}));
    const char* const boxes[] = {"MTInPrincipal", "MTInRate", "MTInTerm", "MTInMthPayment"};
    auto figures = [&] {
        QStringList shown;
        for (const char* name : boxes) {
            shown << box(name)->text();
        }
        for (const char* name : ResultLabels) {
            shown << label(name);
        }
        return shown << m_driver->results();
    };
    const QStringList before = figures();

    for (int i = 0; i < tabs; ++i) {
        m_driver->press(Qt::Key_Tab);
    }
    QTEST(WorkspaceDriver::focusName(), "button");
    m_driver->click("MTInPrincipal");

    QCOMPARE(WorkspaceDriver::focusName(), "MTInPrincipal");
    QCOMPARE(m_driver->messages(), (QList<int>{3, 3}));
    QCOMPARE(figures(), before);
}

void TestMortgageTablesFrame::tenthAndEleventhCalculate() {
    // Nine blocks are silent. The tenth fills the report and announces it with message 8.
    for (int i = 0; i < 9; ++i) {
        m_driver->click("MTCalculate");
    }
    QVERIFY(m_driver->messages().isEmpty());

    m_driver->click("MTCalculate");

    QCOMPARE(m_driver->messages(), QList<int>{8});
    QCOMPARE(m_driver->results(), DefaultBlock.repeated(10));
    QCOMPARE(programState().chart.chartPointCount, 10);

    m_driver->click("MTCalculate");

    // The eleventh starts a new report and a new chart series, so one block and one point remain.
    QCOMPARE(m_driver->results(), DefaultBlock);
    QCOMPARE(programState().chart.chartPointCount, 1);
    // The list is unchanged: starting over brings no message of its own.
    QCOMPARE(m_driver->messages(), QList<int>{8});
}

void TestMortgageTablesFrame::helpThenCalculate() {
    m_driver->click("MTCalculate");
    // Help is written over the report in the same results area.
    m_driver->click("MTHelp");
    QVERIFY(m_driver->results().startsWith("Calculations are automatic, change the\n"));
    QVERIFY(m_driver->results().endsWith("and the option button is disabled when\nusing these.\n"));

    // The help text goes away and the count starts again, so the block before help is not charted
    // with this one.
    m_driver->click("MTCalculate");

    QCOMPARE(m_driver->results(), DefaultBlock);
    QCOMPARE(programState().chart.chartPointCount, 1);
}

void TestMortgageTablesFrame::printAfterClearResults() {
    m_driver->click("MTCalculate");
    // Clearing takes the report away, so Print has nothing to send and gives message 1.
    m_driver->click("ClearResults");
    m_driver->click("MTPrint");
    QCOMPARE(m_driver->messages(), QList<int>{1});

    // With a report, Print goes to the printer; the test's printer is never there.
    m_driver->click("MTCalculate");
    // Returns the text that was handed to printing. It must be the report exactly, even though
    // message 40 follows because no printer is there.
    const QString printed = m_driver->printedBy("MTPrint");
    QCOMPARE(m_driver->messages(), (QList<int>{1, 40}));
    QCOMPARE(printed, DefaultBlock);
}

// Changes the figure to find, an input, the frequency and the report, so that anything kept across
// the tab change would show below.
void TestMortgageTablesFrame::tabChangeStartsAgainFromTheDefaults() {
    m_driver->click("MTTermOpt");
    m_driver->typeInto("MTInMthPayment", "900");
    choose("MTFreqPmt", "Monthly");
    m_driver->click("MTCalculate");

    // Another tab is opened and this one is selected again. That alone has to restore the
    // defaults.
    m_driver->clickTab(WorkspaceDriver::CompoundGainTab);
    m_driver->clickTab(WorkspaceDriver::MortgageTablesTab);

    QVERIFY(m_driver->results().isEmpty());
    QVERIFY(option("MTPaymentOpt")->isChecked());
    QCOMPARE(checkedDaysOption(), 1);
    // Monthly had disabled the days options, so the reset must enable them as well as select
    // option 1.
    QVERIFY(option("MTIRFactor_1")->isEnabled());
    m_driver->click("MTCalculate");
    QCOMPARE(m_driver->results(), DefaultBlock);
    QVERIFY(m_driver->messages().isEmpty());
}

// Widgets need a full application object and its event loop, unlike the tests of the arithmetic.
QTEST_MAIN(TestMortgageTablesFrame)
#include "tst_mortgage_tables_frame.moc"
