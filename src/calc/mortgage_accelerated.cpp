#include "calc/mortgage_accelerated.h"

#include <QStringList>

#include "calc/calculator_state.h"
#include "calc/comparison_limit.h"
#include "calc/mortgage_arithmetic.h"
#include "core/number_patterns.h"

namespace {

constexpr int MortgageChartSource = 5;

// One payment of the chosen frequency out of the monthly payment: the plain frequencies spread
// twelve monthly payments over the year, the accelerated ones pay thirteen.
double periodPayment(const QString& frequency, double monthlyPayment) {
    if (frequency == "Semimonthly" || frequency == "Biweekly(acl)") {
        return monthlyPayment / 2;
    }
    if (frequency == "2 Weeks") {
        return monthlyPayment * 12 / 26;
    }
    if (frequency == "1 Week") {
        return monthlyPayment * 12 / 52;
    }
    if (frequency == "Weekly(acl)") {
        return monthlyPayment / 4;
    }
    throw std::invalid_argument("not a payment frequency");
}

// A figure as its box or label shows it, read back: the currency symbol, the group commas and a
// percent sign do not stop the reading. An empty label reads as 0.
Money readBack(const QString& labelText, const QString& currencySymbol) {
    QString figure = labelText.trimmed();
    if (!currencySymbol.isEmpty() && figure.startsWith(currencySymbol)) {
        figure.remove(0, currencySymbol.size());
    }
    figure.remove(u',').remove(u'%');
    return Money::fromDouble(ReadNumber(figure));
}

// The block's figures as it shows them, for the export of the comparisons (the chart uses only
// the two totals): WorkTable row k holds principal, rate, term, monthly payment, payments a year
// and each payment; ChartTable row k the days in the year (0 for "Normal") and the two totals,
// the interest saved and the years to the final payment.
void keepBlockFigures(const MortgageBlockTexts& texts, const QString& currencySymbol,
                      WorkWindowState& work) {
    const int row = work.comparisonCount;
    const MortgageResultTexts& results = texts.results;
    if (row == 1) {
        work.workTable = MoneyTable(WorkWindowState::WorkRows, WorkWindowState::WorkColumns);
    }
    const QString shown[] = {texts.principal,         texts.rate,         texts.term, texts.payment,
                             results.paymentsPerYear, results.eachPayment};
    for (int column = 0; column < 6; ++column) {
        work.workTable.at(row, column) = readBack(shown[column], currencySymbol);
    }
    const bool normalYear = results.daysInYear.trimmed() == u"Normal";
    work.chartTable.at(row, 0) =
        normalYear ? Money() : readBack(results.daysInYear, currencySymbol);
    work.chartTable.at(row, 1) = readBack(results.totalInterest, currencySymbol);
    work.chartTable.at(row, 2) = readBack(results.scheduleInterest, currencySymbol);
    work.chartTable.at(row, 3) = readBack(results.interestSaved, currencySymbol);
    work.chartTable.at(row, 4) = readBack(results.yearsToFinal, currencySymbol);
}

QString blockText(const MortgageBlockTexts& texts) {
    const MortgageResultTexts& results = texts.results;
    const QStringList lines = {
        "           Conventional Mortgage",
        "Compound interest periods/yr:     " + RSetField(texts.compounding, 10),
        "Principal amount of mortgage:  " + texts.principal,
        "Annual interest rate %:               " + texts.rate,
        "Amortization period in years:          " + texts.term,
        "Monthly principal + interest:  " + texts.payment,
        "Total interest paid:           " + results.totalInterest,
        "",
        "             Accelerated Mortgage",
        "Frequency/type of payment:     " + RSetField(texts.frequency, 13),
        "Number of payments each year:             " + results.paymentsPerYear,
        "Number of days in year used:          " + results.daysInYear,
        "Interest saved v normal mtge:  " + results.interestSaved,
        "No. of years to final payment:         " + results.yearsToFinal,
        "Each payment, Principal + int: " + results.eachPayment,
        "Total interest paid:           " + results.scheduleInterest,
        QString(44, u'_'),
        "",
    };
    return lines.join(LineBreak) + LineBreak;
}

QString helpText() {
    const QStringList lines = {
        "Calculations are automatic, change the",
        "values in any green input box and on",
        "leaving the box a new result is calculated",
        "and shown in the white result boxes.",
        "",
        "Compare up to 10 different Mortgages.",
        "Click Calculate to show results in the",
        "Results textbox after each change made.",
        "",
        "Conventional Mortgage: Calculation, inputs",
        "and results are for normal (conventional)",
        "mortgages. Interest compounding periods per",
        "year: U.S.A. = Monthly, Canada = Semiannual.",
        "",
        "Select to find: Change to Principal, Years or",
        "Payment to solve for these. White result box",
        "shows beside whichever one is selected.",
        "",
        "Example: To solve for how much Principal you",
        "could afford for a given Monthly payment.",
        "In Select to find: click on Principal, then",
        "type in the Monthly payment, on leaving the",
        "box, results will show in the white boxes.",
        "",
        "When using Select to find: - Years: Box",
        "will show results to two decimal places but",
        "will only allow whole year input.",
        "",
        "Since a (conventional) normal mortgage is",
        "based on 360 days per year, use Monthly",
        "settings for loans also.",
        "",
        "Accelerated Mortgage: Biweekly(acl) and",
        "Weekly(acl). Shows results for selected",
        "'Frequency and type of payment'.",
        "",
        "Days in year: Some lenders use different",
        "days in year to calculate accelerated",
        "mortgages. Most use 365 days. Monthly or",
        "Semimonthly calculations are not affected",
        "and the option button is disabled when",
        "using these.",
    };
    return lines.join(LineBreak) + LineBreak;
}

}  // namespace

void acceleratedSchedule(const MortgageState& mortgage, const QString& frequency,
                         double totalInterest, double principal, const QString& currencySymbol,
                         MortgageResultTexts& results) {
    const std::array<double, 6>& values = mortgage.values;
    const std::int16_t q = mortgage.paymentsPerYear;
    results.daysInYear =
        q == 12 || q == 24 ? QString("Normal") : FormatPattern(mortgage.yearDays, "###.00");
    results.paymentsPerYear = reportField(int(q), "##", 2);
    if (frequency == "Monthly") {
        results.yearsToFinal = reportField(values[YearsValue], "##.00", 5);
        results.eachPayment = mortgageMoneyText(values[PaymentValue], currencySymbol);
        results.interestSaved = mortgageMoneyText(0, currencySymbol);
        results.scheduleInterest = mortgageMoneyText(totalInterest, currencySymbol);
        return;
    }
    const double ip = mortgage.periodRate;
    const double payment = periodPayment(frequency, values[PaymentValue]);
    const double years = checkedResult(
        (naturalLog(payment) - naturalLog(payment - ip * principal)) / (q * naturalLog(1 + ip)));
    // The level payment that repays the principal in whole periods differs from `payment` only
    // by rounding; the total uses it.
    const double z = checkedPower(1 + ip, q * years);
    const double levelPayment = checkedResult(ip * z * principal / (z - 1));
    const double scheduleInterest =
        checkedResult(q * years * levelPayment - values[PrincipalValue]);

    results.yearsToFinal = reportField(years, "##.00", 5);
    results.eachPayment = mortgageMoneyText(payment, currencySymbol);
    results.interestSaved =
        mortgageMoneyText(checkedResult(totalInterest - scheduleInterest), currencySymbol);
    results.scheduleInterest = mortgageMoneyText(scheduleInterest, currencySymbol);
}

CalculationOutcome appendMortgageBlock(const MortgageBlockTexts& texts,
                                       const QString& currencySymbol, WorkWindowState& work,
                                       ChartHandOver& chart) {
    leaveHelpText(work);
    countComparison(work, chart);
    QString& report = work.reportTexts[1];
    report += blockText(texts);

    keepBlockFigures(texts, currencySymbol, work);
    chart.chartPointCount = work.comparisonCount;
    chart.chartSource = MortgageChartSource;
    chart.chartCaption = "Totals for comparisons, number ";

    return comparisonOutcome(work, report);
}

void showMortgageHelp(WorkWindowState& work) {
    showHelpText(work, helpText());
}
