#include "calc/invested_growth.h"

#include <cmath>
#include <stdexcept>

#include "calc/calculator_state.h"
#include "calc/comparison_limit.h"
#include "calc/period_growth.h"
#include "core/number_patterns.h"

namespace {

constexpr int CompleteChartSource = 9;
constexpr int ComparisonChartSource = 7;

const QString Underline = QString(45, u'_');

struct Frequency {
    QString item;
    int periodsPerYear;
    QString periodLabel;  // 8 characters, heads the period column
};

const Frequency& frequencyOf(const QString& item) {
    static const Frequency frequencies[] = {
        {"Annually", 1, "Year    "},
        {"Quarterly", 4, "Quarter "},
        {"Monthly", 12, "Month   "},
    };
    for (const Frequency& frequency : frequencies) {
        if (frequency.item == item) {
            return frequency;
        }
    }
    throw std::invalid_argument("unknown contribution frequency");
}

// The rate per period equivalent to an annual percentage.
double periodRate(Money annualPercent, int periodsPerYear) {
    return std::pow(1.0 + annualPercent.toDouble() / 100.0, 1.0 / periodsPerYear) - 1.0;
}

QString inputLines(const InvestedGrowthBoxes& boxes) {
    return "Beginning balance:          " + boxes.beginningBalance + LineBreak +
           "Each contribution:          " + boxes.eachContribution + LineBreak +
           "Frequency of contribution:     " + RSetField(boxes.frequency, 10) + LineBreak +
           "Annual growth rate:                 " + boxes.growthRate + LineBreak +
           "Increase annual contribution:       " + boxes.contributionIncrease + LineBreak +
           "Annual inflation rate:              " + boxes.inflationRate + LineBreak +
           "Number years invested:                 " + boxes.years + LineBreak + LineBreak;
}

// About the length of a table line with its line break.
constexpr int TableLineLength = 48;

void appendTableLine(QString& report, const MoneyTable& table, int row,
                     QAnyStringView valuePattern) {
    constexpr char moneyPattern[] = "####,,###.00";
    appendReportField(report, table.at(row, 1), "###", 3);
    appendReportField(report, table.at(row, 2), moneyPattern, 14);
    appendReportField(report, table.at(row, 3), moneyPattern, 14);
    appendReportField(report, table.at(row, 4), valuePattern, 14);
    report += LineBreak;
}

void storeRow(MoneyTable& table, int row, std::int64_t first, Money second, Money third,
              Money fourth) {
    table.at(row, 1) = Money::fromInteger(first);
    table.at(row, 2) = second;
    table.at(row, 3) = third;
    table.at(row, 4) = fourth;
}

// Fills WorkTable rows 1..L with the periods and row L + 1 with the totals; returns L.
int projectPeriods(const WorkWindowState& inputs, int periodCount, float growth,
                   double contributionIncrease, double inflation, MoneyTable& table) {
    const Money balance = inputs.inputStore.at(1);
    Money contribution = inputs.inputStore.at(2);
    Money base = balance + contribution;
    Money growthEarned = PeriodGrowth(base, growth);
    Money value = base + growthEarned;
    value = value - Money::fromDouble(value * inflation);
    Money invested = balance + contribution;
    storeRow(table, 1, 1, invested, growthEarned, value);
    for (int period = 2; period <= periodCount; ++period) {
        contribution = contribution + Money::fromDouble(contribution * contributionIncrease);
        base = value + contribution;
        growthEarned = PeriodGrowth(base, growth);
        value = base + growthEarned;
        value = value - Money::fromDouble(value * inflation);
        invested = invested + contribution;
        storeRow(table, period, period, contribution, growthEarned, value);
    }
    // Period 1 is computed even for 0 years.
    const int last = std::max(periodCount, 1);
    storeRow(table, last + 1, last, invested, value - invested, value);
    return last;
}

QString helpText() {
    const QStringList lines = {
        "",
        "Example 1  Example 2   Example 3   Example 4",
        "",
        "      .00   1,000.00         .00   30,000.00",
        "",
        " 1,000.00        .00    1.000.00         .00",
        "",
        "",
        " Annually   Annually    Annually    Annually",
        "",
        "",
        "       20%        20%         20%        .00%",
        "",
        "      .00%       .00%       5.00%        .00%",
        "",
        "      .00%       .00%        .00%       5.00%",
        "",
        "       25         25          25          25",
        "",
        "Example 1: Shows future value of $1,000.00",
        "invested each year for 25 years at a 20%",
        "Interest/Growth Rate compounded annually.",
        "",
        "Example 2: Shows future value of a lump sum",
        "of $1,000.00 invested for 25 years at a 20%",
        "Interest/Growth Rate compounded annually.",
        "",
        "Example 3: Shows future value of $1,000.00",
        "invested the first year and increased by a",
        "5% annual Rate in each year, for 25 years at",
        "20% Interest/Growth Rate compounded annually.",
        "",
        "Example 4: Shows what the future purchasing",
        "value would be of $30,000.00 at a 5% annnual",
        "inflation Rate for 25 years.",
        "",
        "Any combination of entries can be used.",
        "",
        "When changing frequency, be sure contribution",
        "amount is scaled to it.",
        "",
        "Compounding takes place at the frequency",
        "chosen: Annually, once a year. Quarterly,",
        "4 times a year. Monthly, 12 times a year.",
        "",
        "All percentage rates used in monthly and",
        "quarterly calculations are adjusted for",
        "the annual percentage rate.",
    };
    return lines.join(LineBreak);
}

}  // namespace

const QStringList& contributionFrequencies() {
    static const QStringList items = {"Annually", "Quarterly", "Monthly"};
    return items;
}

CalculationOutcome calculateInvestedGrowth(const InvestedGrowthBoxes& boxes, bool completeMode,
                                           WorkWindowState& work, ChartHandOver& chart) {
    QString& report = work.reportTexts[1];
    if (completeMode) {
        report.clear();
        work.comparisonCount = 0;
    }
    leaveHelpText(work);
    // A complete calculation counts itself as number 1 but compares with nothing; the
    // comparisons after it start their own series rather than a phantom first point.
    if (!completeMode && chart.chartSource == CompleteChartSource) {
        work.comparisonCount = 0;
    }
    countComparison(work, chart);
    work.workTable = MoneyTable(WorkWindowState::WorkRows, WorkWindowState::WorkColumns);

    report += inputLines(boxes);
    const Frequency& frequency = frequencyOf(boxes.frequency);
    report += frequency.periodLabel + " Invested    Int/Growth         Value" + LineBreak +
              Underline + LineBreak;

    const int n = frequency.periodsPerYear;
    const std::int16_t years = toInt16(work.inputStore.at(7));
    const std::int16_t periodCount = toInt16(double(years) * n);
    const auto growth = static_cast<float>(periodRate(work.inputStore.at(4), n));
    const double contributionIncrease = periodRate(work.inputStore.at(5), n);
    const double inflation = periodRate(work.inputStore.at(6), n);
    const int last =
        projectPeriods(work, periodCount, growth, contributionIncrease, inflation, work.workTable);
    work.tableRows = std::int16_t(last);

    if (completeMode) {
        report.reserve(report.size() + (last + 3) * TableLineLength);
        for (int row = 1; row <= last; ++row) {
            appendTableLine(report, work.workTable, row, "####,###.00");
        }
        report += Underline + LineBreak;
        appendTableLine(report, work.workTable, last + 1, "####,,###.00");
        chart.chartSource = CompleteChartSource;
        chart.chartPointCount = years;
        chart.chartPeriodsPerYear = std::int16_t(n);
        chart.chartRowCount = std::int16_t(last);
        chart.chartCaption = "Investment growth over ";
    } else {
        appendTableLine(report, work.workTable, last + 1, "####,,###.00");
        MoneyTable& comparisons = work.chartTable;
        const int row = work.comparisonCount;
        comparisons.at(row, 1) = work.workTable.at(last + 1, 4);
        // The rest of the totals line, for the export of the comparisons; the chart uses none.
        comparisons.at(row, 0) = work.workTable.at(last + 1, 1);
        comparisons.at(row, 2) = work.workTable.at(last + 1, 2);
        comparisons.at(row, 3) = work.workTable.at(last + 1, 3);
        report += Underline + LineBreak + LineBreak;
        chart.chartSource = ComparisonChartSource;
        chart.chartPointCount = work.comparisonCount;
        chart.chartCaption = "Totals for comparisons, number ";
    }

    return comparisonOutcome(work, report);
}

void showInvestedGrowthHelp(WorkWindowState& work) {
    showHelpText(work, helpText());
}
