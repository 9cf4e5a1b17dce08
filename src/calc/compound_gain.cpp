#include "calc/compound_gain.h"

#include <QStringList>
#include <cmath>

#include "calc/calculator_state.h"
#include "calc/comparison_limit.h"
#include "core/number_patterns.h"

namespace {

constexpr int CompoundGainChartSource = 6;

const QString Underline = QString(45, u'_');
const QString MoneyPattern = QStringLiteral("####,,###.00");

QString inputLines(const CompoundGainBoxes& boxes) {
    return "Cost of Investment:          " + boxes.costText + LineBreak +
           "Present/future value:        " + boxes.valueText + LineBreak +
           "Number of years invested:              " + boxes.yearsText + LineBreak +
           "Name of investment:" + RSetField(boxes.name, InvestmentNameLength) + LineBreak +
           LineBreak + "Years     Cost        Value  Annual%   Total%" + LineBreak + Underline +
           LineBreak;
}

QString resultLine(Money years, Money cost, Money value, double annualRate, double totalGain) {
    return reportField(years, "##", 2) + reportField(cost, MoneyPattern, 12) +
           reportField(value, MoneyPattern, 13) + reportField(annualRate, "###.000%", 9) +
           reportField(totalGain, "###.00%", 9) + LineBreak;
}

QString helpText(const QString& symbol) {
    const QStringList lines = {
        "Compare up to 10 different investments on",
        "an annual compound yield basis. Click",
        "Calculate after each change made.",
        "",
        "Enter the Cost of your Investment, then the",
        "Present or Future Value and the term in",
        "years it has or will be held.",
        "",
        "Example 1. Amount invested in Mutual Fund.",
        "Cost = " + symbol + "1,000.00, 5 years later with all",
        "dividends and capital gains reinvested its ",
        "value is " + symbol + "2,000.00 for an annual compound",
        "growth rate of 14.870%.",
        "",
        "Example 2. House cost " + symbol + "25,000.00, 20 years",
        "ago now valued " + symbol + "200,000 for an annual",
        "compound growth rate of 10.957%.",
        "",
        "Example 3. Stripped Bond with a redemption",
        "value of " + symbol + "1,000.00 in 6 years, cost " + symbol + "500.00.",
        "Annual compound growth = 12.246%.",
        "",
        "Example 4. Growth in earnings per share.",
        "Earnings: (Cost) 1995 = " + symbol + "2.38, (Value) 2001",
        " = " + symbol + "5.14. Annual compound growth rate for the",
        "6 years = 13.692%.",
    };
    return lines.join(LineBreak) + LineBreak;
}

}  // namespace

CalculationOutcome calculateCompoundGain(const CompoundGainBoxes& boxes, WorkWindowState& work,
                                         ChartHandOver& chart) {
    leaveHelpText(work);
    countComparison(work, chart);
    work.workTable = MoneyTable(WorkWindowState::WorkRows, WorkWindowState::WorkColumns);
    const Money cost = work.inputStore.at(1);
    const Money value = work.inputStore.at(2);
    const Money years = work.inputStore.at(3);
    QString& report = work.reportTexts[1];
    report += inputLines(boxes);

    if (cost.isZero() || value.isZero() || years.isZero()) {
        // The refused block's first lines stay in the report and still count as a comparison, so
        // the limit applies here too; otherwise the count could run past the chart table. A
        // refused first block charts nothing.
        return comparisonOutcome(work, std::nullopt, {Message::NumbersInAllThreeBoxes});
    }

    const double annualRate = std::exp(std::log(value / cost) * (1.0 / years.toDouble())) - 1.0;
    const double totalGain = (value - cost) / cost;
    report +=
        resultLine(years, cost, value, annualRate, totalGain) + Underline + LineBreak + LineBreak;

    MoneyTable& comparisons = work.chartTable;
    const int row = work.comparisonCount;
    comparisons.at(row, 1) = Money::fromDouble(100 * annualRate);
    // The rest of the result line, for the export of the comparisons; the chart uses none.
    comparisons.at(row, 0) = years;
    comparisons.at(row, 2) = cost;
    comparisons.at(row, 3) = value;
    comparisons.at(row, 4) = Money::fromDouble(100 * totalGain);
    chart.chartPointCount = work.comparisonCount;
    chart.chartSource = CompoundGainChartSource;

    return comparisonOutcome(work, report);
}

void showCompoundGainHelp(WorkWindowState& work, const QString& currencySymbol) {
    showHelpText(work, helpText(currencySymbol));
}
