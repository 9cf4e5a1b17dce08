#include <QTest>
#include <cfloat>

#include "calc/mortgage_tables.h"

// QTest columns can hold these enums only once they are declared as metatypes, and the macro has
// to stand at global scope.
Q_DECLARE_METATYPE(MortgageUnknown)
Q_DECLARE_METATYPE(MortgageFailure)

namespace {

// Pads to the 13 characters of the money boxes and labels: "675.21" becomes "$675.21" with six
// blanks before it. A longer text is not cut.
QString money(const QString& figure) {
    return ("$" + figure).rightJustified(13);
}

// The four figures of a mortgage, one of which is the unknown. The solve and failure rows give the
// unknown as 0.
struct Figures {
    double principal;
    double rate;
    double years;
    double payment;
};

const Figures Defaults = {100000, 6.5, 25, 0};

}  // namespace

// Stands after the unnamed namespace closes, since the macro cannot be used inside it.
Q_DECLARE_METATYPE(Figures)

class TestMortgageTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void solve_data();
    void solve();
    void solvedFigureIsStored_data();
    void solvedFigureIsStored();
    void failure_data();
    void failure();
    void daysChoice_data();
    void daysChoice();
    void boxTexts_data();
    void boxTexts();

private:
    // Stores the four figures and solves for `unknown`. It leaves the days choice as the test set
    // it.
    MortgageOutcome compute(MortgageUnknown unknown, const Figures& figures,
                            const QString& compounding, const QString& frequency);

    // Holds the days choice before a computation and the solved figure after it, which is why the
    // tests read it again once compute returns.
    MortgageState m_mortgage;
};

// Besides the figures this restores the default days choice, on which failure() relies because it
// sets none of its own.
void TestMortgageTables::init() {
    resetMortgage(m_mortgage);
}

MortgageOutcome TestMortgageTables::compute(MortgageUnknown unknown, const Figures& figures,
                                            const QString& compounding, const QString& frequency) {
    // The unknown's entry is written as well. MTCompute replaces it with the solved figure, or
    // leaves 0 there when it fails before solving.
    m_mortgage.values[PrincipalValue] = figures.principal;
    m_mortgage.values[RateValue] = figures.rate;
    m_mortgage.values[YearsValue] = figures.years;
    m_mortgage.values[PaymentValue] = figures.payment;
    return MTCompute(m_mortgage, {unknown, compounding, frequency}, "$");
}

// The expected texts follow the seven result labels, after the text of the solved box. Where a
// saving is given, it is the conventional interest less the schedule's interest.
void TestMortgageTables::solve_data() {
    QTest::addColumn<MortgageUnknown>("unknown");
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<QString>("compounding");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("days");  // option chosen before the frequency is applied
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("totalInterest");
    QTest::addColumn<QString>("perYear");
    QTest::addColumn<QString>("daysUsed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("yearsToFinal");
    QTest::addColumn<QString>("eachPayment");
    QTest::addColumn<QString>("scheduleInterest");

    const auto payment = MortgageUnknown::Payment;
    // The rate held as a float makes the defaults' total end in .14; 0.065 exactly gives .15.
    QTest::newRow("defaults, monthly payments")
        << payment << Defaults << "Monthly"
        << "Monthly" << 1 << money("675.21") << money("102,562.14") << "12"
        << "Normal" << money(".00") << "25.00" << money("675.21") << money("102,562.14");
    // Half the monthly payment, 24 times a year, adds up to the same yearly sum. The 682.82 is
    // saved because part of the money arrives earlier.
    QTest::newRow("defaults, semimonthly")
        << payment << Defaults << "Monthly"
        << "Semimonthly" << 1 << money("675.21") << money("102,562.14") << "24"
        << "Normal" << money("682.82") << "24.92" << money("337.60") << money("101,879.32");
    // The saving comes from the unrounded totals: 102,562.14 - 101,004.70 shown would be .44.
    QTest::newRow("defaults, 2 weeks")
        << payment << Defaults << "Monthly"
        << "2 Weeks" << 1 << money("675.21") << money("102,562.14") << "26"
        << "365.00" << money("1,557.45") << "24.81" << money("311.63") << money("101,004.70");
    // The plain weekly payment spreads twelve monthly payments over 52 weeks: 675.21 x 12 / 52 =
    // 155.82. The 2 Weeks row does the same over 26, giving 311.63.
    QTest::newRow("defaults, 1 week")
        << payment << Defaults << "Monthly"
        << "1 Week" << 1 << money("675.21") << money("102,562.14") << "52"
        << "365.00" << money("1,866.49") << "24.77" << money("155.82") << money("100,695.65");
    // Accelerated means half the monthly payment every two weeks. 26 halves make 13 monthly
    // payments a year instead of 12, which cuts the term from 25 to 20.68 years.
    QTest::newRow("defaults, biweekly accelerated")
        << payment << Defaults << "Monthly"
        << "Biweekly(acl)" << 1 << money("675.21") << money("102,562.14") << "26"
        << "365.00" << money("21,004.87") << "20.68" << money("337.60") << money("81,557.27");
    // A quarter of the monthly payment, 168.80, paid 52 times also makes 13 monthly payments a
    // year. It saves slightly more than biweekly because the money comes sooner.
    QTest::newRow("defaults, weekly accelerated")
        << payment << Defaults << "Monthly"
        << "Weekly(acl)" << 1 << money("675.21") << money("102,562.14") << "52"
        << "365.00" << money("21,241.68") << "20.66" << money("168.80") << money("81,320.47");
    // The same yearly rate compounded less often costs less, so this payment is below the monthly
    // 675.21, and the quarterly one lies between the two.
    QTest::newRow("semiannual compounding")
        << payment << Defaults << "Semiannual"
        << "Monthly" << 1 << money("669.82") << money("100,947.13") << "12"
        << "Normal" << money(".00") << "25.00" << money("669.82") << money("100,947.13");
    QTest::newRow("quarterly compounding")
        << payment << Defaults << "Quarterly"
        << "Monthly" << 1 << money("673.03") << money("101,908.51") << "12"
        << "Normal" << money(".00") << "25.00" << money("673.03") << money("101,908.51");
    // Choice 0 is a year of 365.25 days. It saves 136.88 more than the same mortgage with 365
    // days.
    QTest::newRow("365,25 days") << payment << Defaults << "Monthly"
                                 << "Biweekly(acl)" << 0 << money("675.21") << money("102,562.14")
                                 << "26"
                                 << "365.25" << money("21,141.75") << "20.67" << money("337.60")
                                 << money("81,420.39");
    // Choice 5 is a year of 363 days. The payments are those of the 365-day row, yet the saving
    // falls from 1,866.49 to 215.19, so the days matter to the schedule and not to the payment.
    QTest::newRow("363 days, 1 week")
        << payment << Defaults << "Monthly"
        << "1 Week" << 5 << money("675.21") << money("102,562.14") << "52"
        << "363.00" << money("215.19") << "24.97" << money("155.82") << money("102,346.95");
    // Checks that the third decimal of the rate takes part in the arithmetic and not just in the
    // display.
    QTest::newRow("three-decimal rate")
        << payment << Figures{100000, 6.125, 25, 0} << "Monthly"
        << "Biweekly(acl)" << 1 << money("651.96") << money("95,589.19") << "26"
        << "365.00" << money("18,656.64") << "20.88" << money("325.98") << money("76,932.55");
    QTest::newRow("annual compounding, 2 weeks")
        << payment << Figures{100000, 6.125, 25, 0} << "Annual"
        << "2 Weeks" << 1 << money("641.83") << money("92,548.31") << "26"
        << "365.00" << money("1,268.25") << "24.84" << money("296.23") << money("91,280.06");
    // The schedule still saves 144.48, although its term rounds to a full year. The years text is
    // padded to five characters, hence the leading blank.
    QTest::newRow("one year") << payment << Figures{100000, 6.5, 1, 0} << "Monthly"
                              << "Semimonthly" << 1 << money("8,629.64") << money("3,555.70")
                              << "24"
                              << "Normal" << money("144.48") << " 1.00" << money("4,314.82")
                              << money("3,411.22");
    // The longest term, where acceleration removes more than ten years.
    QTest::newRow("40 years, weekly accelerated")
        << payment << Figures{100000, 6.5, 40, 0} << "Monthly"
        << "Weekly(acl)" << 1 << money("585.46") << money("181,019.26") << "52"
        << "365.00" << money("57,729.56") << "29.34" << money("146.36") << money("123,289.70");
    // Compounding every two months gives a payment a little below that of the monthly row above,
    // 584.21 against 585.46.
    QTest::newRow("bimonthly compounding, 40 years")
        << payment << Figures{100000, 6.5, 40, 0} << "Bimonthly"
        << "Weekly(acl)" << 1 << money("584.21") << money("180,420.74") << "52"
        << "365.00" << money("57,379.09") << "29.37" << money("146.05") << money("123,041.65");

    const auto principal = MortgageUnknown::Principal;
    // The entered payment is already rounded to cents, so the principal comes back as 100,000.42
    // and not as 100,000. The interest fits it: 300 x 675.21 - 100,000.42 = 102,562.58.
    QTest::newRow("find principal")
        << principal << Figures{0, 6.5, 25, 675.21} << "Monthly"
        << "Biweekly(acl)" << 1 << money("100,000.42") << money("102,562.58") << "26"
        << "365.00" << money("21,004.96") << "20.68" << money("337.61") << money("81,557.62");
    // 360 payments of 1,000 less the principal of 158,210.82 leave 201,789.18 of interest.
    QTest::newRow("find principal, weekly over 30 years")
        << principal << Figures{0, 6.5, 30, 1000} << "Monthly"
        << "Weekly(acl)" << 1 << money("158,210.82") << money("201,789.18") << "52"
        << "365.00" << money("48,784.94") << "23.94" << money("250.00") << money("153,004.23");

    const auto years = MortgageUnknown::Years;
    // The rounded payment is slightly more than needed, so the term is just under 25 years, about
    // 299.997 payments. The interest counts that fraction, which makes it 102,560.86 and not
    // 102,563.00.
    QTest::newRow("find years") << years << Figures{100000, 6.5, 0, 675.21} << "Monthly"
                                << "Biweekly(acl)" << 1 << "  25." << money("102,560.86") << "26"
                                << "365.00" << money("21,004.43") << "20.68" << money("337.61")
                                << money("81,556.43");
    // The schedule runs over the unrounded solved term. Rounding it to 25 years first would make
    // the two interest totals differ.
    QTest::newRow("find years, monthly repeats the solved term")
        << years << Figures{100000, 6.5, 0, 675.21} << "Monthly"
        << "Monthly" << 1 << "  25." << money("102,560.86") << "12"
        << "Normal" << money(".00") << "25.00" << money("675.21") << money("102,560.86");
    // 40.0022 years: within the limit's small margin.
    QTest::newRow("smallest payment that repays")
        << years << Figures{100000, 6.5, 0, 585.45} << "Monthly"
        << "Weekly(acl)" << 1 << "  40." << money("181,031.56") << "52"
        << "365.00" << money("57,736.71") << "29.34" << money("146.36") << money("123,294.85");
    // The highest payment that is accepted here, one cent under the principal. The debt lasts
    // little more than one month, .08 of a year, and half the payment rounds to 50,000.00.
    QTest::newRow("payment just below the principal")
        << years << Figures{100000, 6.5, 0, 99999.99} << "Monthly"
        << "Biweekly(acl)" << 1 << "  .08" << money("543.14") << "26"
        << "365.00" << money("168.62") << "  .08" << money("50,000.00") << money("374.52");
}

void TestMortgageTables::solve() {
    QFETCH(MortgageUnknown, unknown);
    QFETCH(Figures, figures);
    QFETCH(QString, compounding);
    QFETCH(QString, frequency);
    QFETCH(int, days);
    // This is the choice before the frequency is taken into account. A row with 1 and "Monthly" is
    // turned into "no days" by the next call.
    m_mortgage.daysChoice = std::int16_t(days);
    ApplyDaysChoice(m_mortgage, frequency);

    const MortgageOutcome outcome = compute(unknown, figures, compounding, frequency);

    // Checked first, so that a failed computation is reported as its failure and not as an empty
    // text.
    QCOMPARE(outcome.failure, MortgageFailure::None);
    QTEST(outcome.foundBoxText, "found");
    QTEST(outcome.results.totalInterest, "totalInterest");
    QTEST(outcome.results.paymentsPerYear, "perYear");
    QTEST(outcome.results.daysInYear, "daysUsed");
    QTEST(outcome.results.interestSaved, "saved");
    QTEST(outcome.results.yearsToFinal, "yearsToFinal");
    QTEST(outcome.results.eachPayment, "eachPayment");
    QTEST(outcome.results.scheduleInterest, "scheduleInterest");
}

void TestMortgageTables::solvedFigureIsStored_data() {
    QTest::addColumn<MortgageUnknown>("unknown");
    QTest::addColumn<int>("index");
    // A range is used because QCOMPARE on doubles demands about twelve matching digits.
    QTest::addColumn<double>("low");  // the solved figure lies in [low, high]
    QTest::addColumn<double>("high");
    // The ranges exclude the figures passed in (675.21, 25 and 100,000), so an unknown that was
    // not overwritten fails the test.
    QTest::newRow("payment") << MortgageUnknown::Payment << int(PaymentValue) << 675.2071
                             << 675.2072;
    QTest::newRow("years") << MortgageUnknown::Years << int(YearsValue) << 24.9996 << 24.9998;
    QTest::newRow("principal") << MortgageUnknown::Principal << int(PrincipalValue) << 100000.41
                               << 100000.43;
}

// The solved figure is kept unrounded: the term shows as "25." but stays 24.9997.
void TestMortgageTables::solvedFigureIsStored() {
    QFETCH(MortgageUnknown, unknown);
    QFETCH(int, index);
    QFETCH(double, low);
    QFETCH(double, high);

    // One set of figures serves all three unknowns, since the entry for the unknown does not
    // matter.
    compute(unknown, {100000, 6.5, 25, 675.21}, "Monthly", "Monthly");

    const double solved = m_mortgage.values.at(index);
    QVERIFY2(solved >= low && solved <= high, qPrintable(QString::number(solved, 'g', 12)));
}

void TestMortgageTables::failure_data() {
    QTest::addColumn<MortgageUnknown>("unknown");
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<MortgageFailure>("failure");
    QTest::addColumn<QString>("found");  // the box of the figure to find afterwards

    const auto payment = MortgageUnknown::Payment;
    const auto principal = MortgageUnknown::Principal;
    const auto years = MortgageUnknown::Years;
    const auto wrong = MortgageFailure::WrongEntry;
    const auto tooSmall = MortgageFailure::PaymentTooSmall;
    const auto tooLarge = MortgageFailure::PaymentTooLarge;
    // A failed payment box shows a zero amount, whereas a failed principal or years box is empty.
    const QString zeroPayment = money(".00");

    QTest::newRow("payment: principal 0")
        << payment << Figures{0, 6.5, 25, 0} << "Biweekly(acl)" << wrong << zeroPayment;
    QTest::newRow("payment: rate 0")
        << payment << Figures{100000, 0, 25, 0} << "Biweekly(acl)" << wrong << zeroPayment;
    QTest::newRow("payment: years 0")
        << payment << Figures{100000, 6.5, 0, 0} << "Biweekly(acl)" << wrong << zeroPayment;
    // A float ends near 3.4e38. Even divided by 100 this rate is 1e39, so it is too large either
    // way.
    QTest::newRow("payment: rate beyond a float")
        << payment << Figures{100000, 1e41, 25, 0} << "Monthly" << wrong << zeroPayment;
    // The rate fits a float, but compounding it over 40 years goes beyond a double.
    QTest::newRow("payment: rate too large to compound")
        << payment << Figures{100000, 1e30, 40, 0} << "Weekly(acl)" << wrong << zeroPayment;
    // Here the payment itself is not solved, so its box stays at zero, unlike the next row with
    // the same principal at 6.5%.
    QTest::newRow("payment: principal too large")
        << payment << Figures{1e308, 100, 25, 0} << "Monthly" << wrong << zeroPayment;
    // The payment is solved and stays; only the total goes beyond a double.
    QTest::newRow("payment: total interest too large")
        << payment << Figures{1e308, 6.5, 25, 0} << "Monthly" << wrong << "$675,207,146,";
    QTest::newRow("payment: principal beyond a double")
        << payment << Figures{HUGE_VAL, 6.5, 25, 0} << "Monthly" << wrong << zeroPayment;

    QTest::newRow("principal: payment 0")
        << principal << Figures{0, 6.5, 25, 0} << "Biweekly(acl)" << wrong << QString();
    QTest::newRow("principal: rate 0")
        << principal << Figures{0, 0, 25, 675.21} << "Biweekly(acl)" << wrong << QString();
    QTest::newRow("principal: years 0")
        << principal << Figures{0, 6.5, 0, 675.21} << "Biweekly(acl)" << wrong << QString();

    // One month's interest is 100,000 x 0.065 / 12 = 541.67. A payment of 500 lets the debt grow,
    // so no term exists.
    QTest::newRow("years: below the month's interest")
        << years << Figures{100000, 6.5, 0, 500} << "Biweekly(acl)" << tooSmall << QString();
    // Finding the years, a zero payment counts as too small. Finding the principal, the same zero
    // is a wrong entry.
    QTest::newRow("years: payment 0")
        << years << Figures{100000, 6.5, 0, 0} << "Biweekly(acl)" << tooSmall << QString();
    // One cent below the accepted 585.45. It takes 40.0055 years, outside the margin that still
    // admits 40.0022.
    QTest::newRow("years: 40.0055 years")
        << years << Figures{100000, 6.5, 0, 585.44} << "Biweekly(acl)" << tooSmall << QString();
    // The month's interest is 120,000 x 0.10 / 12 = 1,000, exactly the payment. The debt never
    // shrinks, so equality must count as too small.
    QTest::newRow("years: only the month's interest")
        << years << Figures{120000, 10, 0, 1000} << "Monthly" << tooSmall << QString();
    // Equality also fails at the upper end, while 99,999.99 is solved above.
    QTest::newRow("years: payment equal to the principal")
        << years << Figures{100000, 6.5, 0, 100000} << "Biweekly(acl)" << tooLarge << QString();
    QTest::newRow("years: payment above the principal")
        << years << Figures{100000, 6.5, 0, 150000} << "Monthly" << tooLarge << QString();
    // A payment above a zero principal is too large by the same comparison, and that is reported
    // instead of a wrong entry.
    QTest::newRow("years: principal 0")
        << years << Figures{0, 6.5, 0, 675.21} << "Monthly" << tooLarge << QString();
    // A zero rate is a missing entry, not a payment that would take too long.
    QTest::newRow("years: rate 0")
        << years << Figures{100000, 0, 0, 675.21} << "Monthly" << wrong << QString();
    QTest::newRow("years: rate beyond a float")
        << years << Figures{100000, 1e41, 0, 675.21} << "Monthly" << wrong << QString();
}

void TestMortgageTables::failure() {
    QFETCH(MortgageUnknown, unknown);
    QFETCH(Figures, figures);
    QFETCH(QString, frequency);
    // No days choice is set beforehand, so this works from the one that init restored.
    ApplyDaysChoice(m_mortgage, frequency);

    const MortgageOutcome outcome = compute(unknown, figures, "Monthly", frequency);

    QTEST(outcome.failure, "failure");
    QTEST(outcome.foundBoxText, "found");
    const MortgageResultTexts& labels = outcome.results;
    // A failure must clear the seven result texts together, even when the payment was solved
    // before the total failed.
    for (const QString& label :
         {labels.totalInterest, labels.paymentsPerYear, labels.daysInYear, labels.interestSaved,
          labels.yearsToFinal, labels.eachPayment, labels.scheduleInterest}) {
        QCOMPARE(label, QString());
    }
    // Picks the entry of `values` that belongs to the unknown, so that the stored figure can be
    // compared with its box.
    const int found = unknown == MortgageUnknown::Payment     ? PaymentValue
                      : unknown == MortgageUnknown::Principal ? PrincipalValue
                                                              : YearsValue;
    // The figure to find is 0 unless its box shows a figure solved before the failure.
    const bool solved = !outcome.foundBoxText.isEmpty() && outcome.foundBoxText != money(".00");
    // For the principal of 1e308 the box reads "$675,207,146,", the first 13 characters of a far
    // longer number, and the stored payment is not 0.
    QCOMPARE(m_mortgage.values.at(found) != 0, solved);
}

// The factors are the year's days over 14 and over 7: 365 days give 26.07142857 fortnights and
// 52.14285714 weeks.
void TestMortgageTables::daysChoice_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("after");
    QTest::addColumn<double>("fortnights");
    QTest::addColumn<double>("weeks");
    QTest::addColumn<qint64>("days");  // ten-thousandths
    // Choice 6 stands for no days. The factors are nevertheless filled, with those of 365 days.
    QTest::newRow("monthly leaves no days")
        << 3 << "Monthly" << 6 << 26.07142857 << 52.14285714 << qint64(3650000);
    QTest::newRow("semimonthly leaves no days")
        << 0 << "Semimonthly" << 6 << 26.07142857 << 52.14285714 << qint64(3650000);
    // A weekly frequency cannot keep choice 6, so it falls back to 1. Choices 0 to 5 are kept, as
    // the rows below show.
    QTest::newRow("weekly after no days takes 365")
        << 6 << "Weekly(acl)" << 1 << 26.07142857 << 52.14285714 << qint64(3650000);
    QTest::newRow("365,25") << 0 << "2 Weeks" << 0 << 26.08928571 << 52.17857143 << qint64(3652500);
    QTest::newRow("364.50") << 2 << "1 Week" << 2 << 26.03571429 << 52.07142857 << qint64(3645000);
    // The one choice that gives whole numbers, 364 / 14 = 26 and 364 / 7 = 52.
    QTest::newRow("364") << 3 << "Biweekly(acl)" << 3 << 26.0 << 52.0 << qint64(3640000);
    QTest::newRow("363.50") << 4 << "Weekly(acl)" << 4 << 25.96428571 << 51.92857143
                            << qint64(3635000);
    QTest::newRow("363") << 5 << "Biweekly(acl)" << 5 << 25.92857143 << 51.85714286
                         << qint64(3630000);
}

void TestMortgageTables::daysChoice() {
    QFETCH(int, before);
    QFETCH(QString, frequency);
    m_mortgage.daysChoice = std::int16_t(before);

    ApplyDaysChoice(m_mortgage, frequency);

    QTEST(int(m_mortgage.daysChoice), "after");
    // The comparison is strict enough to tell eight decimals from the full quotient. 365 / 14
    // differs from 26.07142857 by about 1.4e-9 and would fail, so the factors must be held rounded
    // like this.
    QTEST(m_mortgage.fortnightsPerYear, "fortnights");
    QTEST(m_mortgage.weeksPerYear, "weeks");
    QFETCH(qint64, days);
    // Raw Money again counts ten-thousandths, so 365.25 days are 3652500.
    QCOMPARE(qint64(m_mortgage.yearDays.raw()), days);
}

// The formatting functions run while the table is built, so the rows already hold finished texts.
// Money takes 13 characters, a rate 7 and a term 5.
void TestMortgageTables::boxTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("principal") << mortgageMoneyText(100000, "$") << "  $100,000.00";
    QTest::newRow("zero payment") << mortgageMoneyText(0, "$") << "         $.00";
    // Half a cent rounds up, 675.205 to 675.21, and the euro sign takes one place like the dollar.
    QTest::newRow("euro") << mortgageMoneyText(675.205, QString::fromUtf8("€"))
                          << QString::fromUtf8("      €675.21");
    QTest::newRow("rate") << mortgageRateText(6.5) << " 6.500%";
    QTest::newRow("three-decimal rate") << mortgageRateText(6.125) << " 6.125%";
    QTest::newRow("term") << mortgageTermText(25) << "   25";
    // A solved term that rounds to a whole number keeps its decimal point, which tells it from an
    // entered "   25".
    QTest::newRow("solved whole term") << mortgageSolvedTermText(24.9997) << "  25.";
    QTest::newRow("solved term") << mortgageSolvedTermText(20.456) << "20.46";
}

void TestMortgageTables::boxTexts() {
    QFETCH(QString, text);
    QTEST(text, "expected");
}

// Runs without an application object, as nothing here opens a window.
QTEST_APPLESS_MAIN(TestMortgageTables)
#include "tst_mortgage_tables.moc"
