#include "calc/capital_required.h"

#include <QStringList>
#include <cmath>
#include <stdexcept>

#include "calc/calculator_state.h"
#include "core/number_patterns.h"

namespace {

constexpr int CapitalChartSource = 3;

const QString Underline = QString(45, u'_');
constexpr char MoneyPattern[] = "####,,###.00";
constexpr char ValuePattern[] = "####,###.00";
constexpr int ColumnWidth = 14;

// A quotient as the calculation needs it: a zero divisor is a failure, not an infinity.
double divide(double dividend, double divisor) {
    if (divisor == 0.0) {
        throw std::domain_error("division by zero");
    }
    return dividend / divisor;
}

QString headerLines(const CapitalRequiredBoxes& boxes, CapitalTarget target) {
    const QString targetLabel = target == CapitalTarget::Income ? "Annual income required:    "
                                                                : "Amount of capital required:";
    return targetLabel + boxes.target + LineBreak +
           "Annual interest/growth rate:      " + boxes.rate + LineBreak +
           "Number of years:                     " + boxes.years + LineBreak + LineBreak +
           "Year     Invested    Int/Growth         Value" + LineBreak + Underline + LineBreak;
}

// The year lines show the running figures, the totals line the table's.
template <typename Number>
void appendTableLine(QString& report, Number saved, Number interest, Number value) {
    appendReportField(report, saved, MoneyPattern, ColumnWidth);
    appendReportField(report, interest, MoneyPattern, ColumnWidth);
    appendReportField(report, value, ValuePattern, ColumnWidth);
    report += LineBreak;
}

void storeRow(MoneyTable& table, int row, double saved, double interest, double value) {
    table.at(row, 1) = Money::fromInteger(row);
    table.at(row, 2) = Money::fromDouble(saved);
    table.at(row, 3) = Money::fromDouble(interest);
    table.at(row, 4) = Money::fromDouble(value);
}

// To the cent, halves upwards.
double roundedToCents(double amount) {
    return wholePart(amount * 100 + 0.5) / 100;
}

QString capitalHelp(const QString& symbol) {
    const QStringList lines = {
        "    Amount of Capital Required Option",
        "",
        "",
        "",
        "100,000.00",
        "",
        "",
        "        20%",
        "",
        "",
        "         25",
        "",
        "",
        "",
        "Example. Will show how much annual savings",
        "are required for 25 years when compounded",
        "annually at 20% interest/growth rate to",
        "build your capital to " + symbol + "100,000.00.",
        "",
    };
    return lines.join(LineBreak) + LineBreak;
}

QString incomeHelp() {
    const QStringList lines = {
        "    Annual Income Required Option",
        "",
        "",
        "",
        "40,000.00",
        "",
        "",
        "       20%",
        "",
        "",
        "        25",
        "",
        "",
        "",
        "Example. Will show how much annual savings",
        "are required for 25 years when compounded",
        "annually at 20% to build your capital to",
        "give an annual income of $40,000.00.",
    };
    return lines.join(LineBreak) + LineBreak;
}

}  // namespace

CapitalRequiredDefaults capitalRequiredDefaults(CapitalTarget target) {
    const bool income = target == CapitalTarget::Income;
    return {income ? "Annual income required $" : "Amount of capital required $",
            Money::fromInteger(income ? 40000 : 100000), Money::fromInteger(15),
            Money::fromInteger(25)};
}

CalculationOutcome calculateCapitalRequired(const CapitalRequiredBoxes& boxes,
                                            WorkWindowState& work, ChartHandOver& chart) {
    const auto target = CapitalTarget(work.calcOption);
    work.helpShown = HelpShown::No;
    work.reportTexts = {};
    work.workTable = MoneyTable(WorkWindowState::WorkRows, WorkWindowState::WorkColumns);
    const std::int16_t years = toInt16(work.inputStore.at(3));
    QString& report = work.reportTexts[1];
    report.reserve(400 + 47 * std::max<int>(years, 0));
    report += headerLines(boxes, target);

    const Money rate = work.inputStore.at(2);
    double capital = work.inputStore.at(1).toDouble();
    if (target == CapitalTarget::Income) {
        // The capital whose yearly yield at the rate is the income.
        capital = work.inputStore.at(1) * divide(100, rate.toDouble());
    }
    const double i = rate / 100.0;
    // What one saving at the start of each year grows to after `years` years.
    const double growthFactor = divide(std::pow(1 + i, years) - 1, i) * (1 + i);
    if (!std::isfinite(growthFactor)) {
        throw OverflowError();  // no saving to show, rather than a saving of 0
    }
    const double saving = divide(capital, growthFactor);

    double interest = saving * i;
    double shownInterest = interest;
    double value = 0, totalSaved = 0, totalInterest = 0;
    for (int year = 1; year <= years; ++year) {
        value = value + saving + interest;
        totalSaved += saving;
        totalInterest += interest;
        storeRow(work.workTable, year, saving, shownInterest, value);
        appendReportField(report, year, "###", 3);
        appendTableLine(report, saving, shownInterest, value);
        interest = (value + saving) * i;
        shownInterest = roundedToCents(interest);
    }
    const int totals = years + 1;
    work.tableRows = std::max<std::int16_t>(years, 0);
    const MoneyTable& table = work.workTable;
    storeRow(work.workTable, totals, totalSaved, totalInterest, value);
    report += Underline;
    report += LineBreak;
    report += u"Tot";
    appendTableLine(report, table.at(totals, 2), table.at(totals, 3), table.at(totals, 4));

    chart.chartPointCount = years;
    chart.chartSource = CapitalChartSource;
    chart.chartCaption = "Growth in capital required over ";

    CalculationOutcome outcome;
    outcome.resultsText = report;
    return outcome;
}

void showCapitalRequiredHelp(WorkWindowState& work, CapitalTarget target,
                             const QString& currencySymbol) {
    showHelpText(work,
                 target == CapitalTarget::Income ? incomeHelp() : capitalHelp(currencySymbol));
}
