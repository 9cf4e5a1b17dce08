#include "calc/retired_income.h"

#include <QStringList>
#include <cmath>
#include <optional>

#include "calc/calculator_state.h"
#include "core/number_patterns.h"

namespace {

constexpr int BeginningBalanceChartSource = 10;
constexpr int EndingBalanceChartSource = 11;
constexpr int LastYear = 40;
constexpr int MonthsPerYear = 12;
constexpr int ColumnWidth = 14;
constexpr std::int64_t Hundred = 100;

const QString Underline = QString(45, u'_');

// The figures of one Calculate, read once from InputStore.
struct Inputs {
    Money startingValue;
    float growth;  // a fraction, kept in single precision by both methods
    Money withdrawal;
    Money last;
};

void storeRow(MoneyTable& table, int row, int year, double growth, Money income, double value) {
    table.at(row, 1) = Money::fromInteger(year);
    table.at(row, 2) = Money::fromDouble(growth);
    table.at(row, 3) = income;
    table.at(row, 4) = Money::fromDouble(value);
}

// Each year a percentage of the current value is drawn: fills rows 1..n and the totals row n + 1;
// returns n, or nothing when a year's income is more than the value.
std::optional<int> drawPercentage(const Inputs& inputs, MoneyTable& table) {
    const double share = inputs.withdrawal / 100.0;
    const int years = toInt16(inputs.last);
    const double growthRate = inputs.growth;
    Money value = inputs.startingValue;
    // Zero years leave the savings as they were.
    double newValue = value.toDouble();
    double totalGrowth = 0;
    Money totalIncome;
    for (int year = 1; year <= years; ++year) {
        // Whole cents, plus half a tenth of a cent.
        const Money income = Money::fromDouble((wholePart(value * Hundred * share) + 0.05) / 100.0);
        if (income > value) {
            return std::nullopt;
        }
        const Money grownLessDrawn = value + value * (growthRate - share);
        newValue =
            (Money::fromDouble(wholePart((grownLessDrawn * Hundred).toDouble())) + 0.05) / 100.0;
        const double growth = value * growthRate;
        totalGrowth += growth;
        storeRow(table, year, year, growth, income, newValue);
        value = Money::fromDouble(newValue);
        totalIncome += income;
    }
    storeRow(table, years + 1, years, totalGrowth, totalIncome, newValue);
    return years;
}

// A fixed amount is drawn every month, raised each year, until the savings run out or forty years
// have passed: fills one row per year and the totals row after them; returns the number of years,
// or nothing when the first year's withdrawals are more than the savings.
std::optional<int> drawFixedAmount(const Inputs& inputs, MoneyTable& table) {
    const double monthlyGrowth =
        static_cast<float>(std::pow(1.0f + inputs.growth, 1.0 / MonthsPerYear) - 1);
    const double increase = Money::fromDouble(inputs.last / 100.0).toDouble();
    double monthly = inputs.withdrawal / 100.0 * 100;
    double yearly = MonthsPerYear * monthly;
    Money value = inputs.startingValue;
    if (yearly > value.toDouble()) {
        return std::nullopt;
    }
    double carried = 0;  // the value after the last month, before it becomes Money
    double yearGrowth = 0;
    double totalGrowth = 0;
    Money totalWithdrawn;
    auto runMonths = [&](int months) {
        yearGrowth = 0;
        for (int month = 1; month <= months; ++month) {
            const double interest = value * monthlyGrowth;
            carried = (value + Money::fromDouble(interest) - monthly).toDouble();
            yearGrowth += interest;
            totalGrowth += interest;
            value = Money::fromDouble(carried);
        }
    };

    int year = 1;
    do {
        runMonths(MonthsPerYear);
        storeRow(table, year, year, yearGrowth, Money::fromDouble(yearly), carried);
        totalWithdrawn = totalWithdrawn + yearly;
        monthly = monthly * increase + monthly;
        yearly = yearly * increase + yearly;
        ++year;
        // A whole year only while the savings cover it: raising the amount adds nothing to them.
    } while (year <= LastYear && carried > yearly);
    double finalValue = carried;
    if (year <= LastYear) {
        // The savings run out within this year: it takes what is left and what that earns.
        const double remaining = carried;
        runMonths(toInt16(wholePart(carried / monthly)));
        const double income = remaining + yearGrowth;
        finalValue = carried - value.toDouble();
        totalWithdrawn = totalWithdrawn + income;
        storeRow(table, year, year, yearGrowth, Money::fromDouble(income), finalValue);
        ++year;
    }
    storeRow(table, year, year - 1, totalGrowth, totalWithdrawn, finalValue);
    return year - 1;
}

// The three figures of a row after its first column.
void appendTableLine(QString& report, const MoneyTable& table, int row) {
    constexpr char moneyPattern[] = "####,,###.00";
    appendReportField(report, table.at(row, 2), moneyPattern, ColumnWidth);
    appendReportField(report, table.at(row, 3), moneyPattern, ColumnWidth);
    appendReportField(report, table.at(row, 4), "####,###.00", ColumnWidth);
    report += LineBreak;
}

QString headLines(Withdrawal option, const RetiredIncomeBoxes& boxes) {
    const bool percentage = option == Withdrawal::AnnualPercentage;
    return "Starting value of investments: " + boxes.startingValue + LineBreak +
           "Annual interest/growth rate:          " + boxes.growthRate + LineBreak +
           (percentage ? "Annual income withdrawn as a (%):     "
                       : "Monthly amount of cash withdrawn:") +
           boxes.withdrawal + LineBreak +
           (percentage ? "Time in years:                        "
                       : "Increase annual income by:            ") +
           boxes.last + LineBreak + LineBreak;
}

QString reportText(Withdrawal option, const RetiredIncomeBoxes& boxes, const MoneyTable& table,
                   int years) {
    QString text;
    text.reserve((years + 12) * 48);
    text += headLines(option, boxes);
    text += "Year   Int/Growth   Annual Income       Value" + LineBreak;
    text += Underline + LineBreak;
    for (int row = 1; row <= years; ++row) {
        appendReportField(text, table.at(row, 1), "###", 3);
        appendTableLine(text, table, row);
    }
    text += Underline;
    text += LineBreak;
    text += u"Tot";
    appendTableLine(text, table, years + 1);
    return text;
}

QString percentageHelp(const QString& symbol) {
    return QStringList{
               "       Using Percentage Option",
               "",
               "",
               "",
               "100,000.00",
               "",
               "",
               "        20%",
               "",
               "",
               "        15%",
               "",
               "",
               "        25",
               "",
               "Shows " + symbol + "100,000.00 amount invested on",
               "retirement at 20% Interest/Growth rate",
               "compounded annually for 25 years, after",
               "withdrawing 15% each year.",
               "",
               "Notice that both the Annual Income and the",
               "current Value each increase by 5% annually.",
               "This would compensate for inflation.",
               "",
               "Annual Income is defined as being made up",
               "of Annual Interest/Growth and the sale of",
               "some investments if neccessary to give the",
               "Income you require.",
           }
               .join(LineBreak) +
           LineBreak;
}

QString fixedAmountHelp() {
    return QStringList{
               "       Using Fixed Amount Option",
               "",
               "",
               "",
               "100,000.00",
               "",
               "",
               "     10.00%",
               "",
               "",
               "   1,000.00",
               "",
               "",
               "          0%",
               "",
               "Shows taking out a fixed amount monthly.",
               "If you are taking out more cash annually",
               "than is being generated by the Interest",
               "Growth rate, shows number of years before",
               "the Capital is gone.",
               "",
               "Increase annual income by % = 3.00%.",
               "Compensates for inflation by increasing the",
               "annual amount withdrawn by 3%.",
               "",
               "If the Annual Income is less than the",
               "Interest/Growth rate then the calculation",
               "ends at 40 years. Table shows annual totals",
               "based on monthly calculation of Income,",
               "Interest/Growth and Current Value.",
               "",
               "Annual Amount of Cash Withdrawn is defined",
               "as being made up of Annual Interest/Growth",
               "and the sale of some of your investments",
               "if neccessary to give the Income you",
               "require.",
               "",
           }
               .join(LineBreak) +
           LineBreak;
}

}  // namespace

const WithdrawalSetUp& withdrawalSetUp(Withdrawal option) {
    static const WithdrawalSetUp percentage = {
        "Annual income withdrawn as a (%)",
        "Time in years",
        GrowthRateFormat,
        {BoxKind::Years, "###", 6},
        {Money::fromInteger(500000), Money::fromInteger(10), Money::fromInteger(8),
         Money::fromInteger(20)},
    };
    static const WithdrawalSetUp fixedAmount = {
        "Monthly amount of cash withdrawn",
        "Increase annual income by %",
        {BoxKind::Money, "####,,###.00", 11},
        GrowthRateFormat,
        {Money::fromInteger(100000), Money::fromInteger(10), Money::fromInteger(1000), Money()},
    };
    return option == Withdrawal::AnnualPercentage ? percentage : fixedAmount;
}

void chooseWithdrawal(Withdrawal option, WorkWindowState& work, InputBoxState& inputBox) {
    work.calcOption = static_cast<std::int16_t>(option);
    const std::array<Money, 4>& defaults = withdrawalSetUp(option).defaults;
    std::copy(defaults.begin(), defaults.end(), work.inputStore.begin() + 1);
    inputBox.editedFlag = 0;
}

CalculationOutcome calculateRetiredIncome(const RetiredIncomeBoxes& boxes, WorkWindowState& work,
                                          ChartHandOver& chart) {
    chart.chartSource = 0;
    chart.chartPointCount = 0;
    const auto option = static_cast<Withdrawal>(work.calcOption);
    const Inputs inputs = {work.inputStore.at(1), static_cast<float>(work.inputStore.at(2) / 100.0),
                           work.inputStore.at(3), work.inputStore.at(4)};
    MoneyTable table(WorkWindowState::WorkRows, WorkWindowState::WorkColumns);
    const std::optional<int> years = option == Withdrawal::AnnualPercentage
                                         ? drawPercentage(inputs, table)
                                         : drawFixedAmount(inputs, table);
    CalculationOutcome outcome;
    if (!years) {
        // Results and ReportTexts keep the earlier report, so Print still prints what is shown.
        outcome.messages.push_back(Message::WithdrawalAboveSavings);
        return outcome;
    }

    work.workTable = std::move(table);
    work.tableRows = std::int16_t(*years);
    work.reportTexts = {};
    work.reportTexts[1] = reportText(option, boxes, work.workTable, *years);
    work.helpShown = HelpShown::No;
    if (option == Withdrawal::AnnualPercentage) {
        chart.chartPointCount = toInt16(inputs.last);
        chart.chartSource = EndingBalanceChartSource;
        chart.chartCaption = "Retirement ending balance over ";
    } else {
        chart.chartPointCount = static_cast<std::int16_t>(*years);
        chart.chartSource = BeginningBalanceChartSource;
        chart.chartCaption = "Retirement beginning balance over ";
    }
    outcome.resultsText = work.reportTexts[1];
    return outcome;
}

void showRetiredIncomeHelp(Withdrawal option, WorkWindowState& work,
                           const QString& currencySymbol) {
    showHelpText(work, option == Withdrawal::AnnualPercentage ? percentageHelp(currencySymbol)
                                                              : fixedAmountHelp());
}
