#include "calc/pension_growth.h"

#include <QStringList>

#include "calc/calculator_state.h"
#include "calc/period_growth.h"
#include "core/number_patterns.h"

const QString HiddenColumnPointer = QString(28, u' ') + "Hidden column >";

namespace {

constexpr int PensionChartSource = 4;

const QString Underline = QString(59, u'_');
constexpr char MoneyPattern[] = "####,,###.00";
constexpr char ValuePattern[] = "####,###.00";
constexpr int ColumnWidth = 14;

QString headerLines(const PensionGrowthBoxes& boxes) {
    return "Current balance in account:  " + boxes.currentBalance + LineBreak +
           "My current annual salary:    " + boxes.annualSalary + LineBreak +
           "My annual contribution rate:        " + boxes.contributionRate + LineBreak +
           "Company annual contribution rate:   " + boxes.companyContributionRate + LineBreak +
           "Estimated annual salary increase:   " + boxes.salaryIncrease + LineBreak +
           "Annual interest/growth rate:        " + boxes.growthRate + LineBreak +
           "Estimated annual inflation rate:    " + boxes.inflationRate + LineBreak +
           "Number of years to retirement:          " + boxes.years + LineBreak + LineBreak +
           "Year    Salary    Contributions    Int/Growth         Value" + LineBreak + Underline +
           LineBreak;
}

void appendYearLine(QString& report, const MoneyTable& table, int row) {
    appendReportField(report, table.at(row, 1), "###", 3);
    appendReportField(report, table.at(row, 0), MoneyPattern, ColumnWidth);
    appendReportField(report, table.at(row, 2), MoneyPattern, ColumnWidth);
    appendReportField(report, table.at(row, 3), ValuePattern, ColumnWidth);
    appendReportField(report, table.at(row, 4), ValuePattern, ColumnWidth);
    report += LineBreak;
}

void appendTotalsLine(QString& report, const MoneyTable& table, int row) {
    report += u"Total:           ";
    appendReportField(report, table.at(row, 2), MoneyPattern, ColumnWidth);
    appendReportField(report, table.at(row, 3), MoneyPattern, ColumnWidth);
    appendReportField(report, table.at(row, 4), ValuePattern, ColumnWidth);
    report += LineBreak;
}

// The figures of one year as WorkTable keeps them.
struct Year {
    Money salary;
    Money contribution;
    Money growth;
    Money value;
};

void storeYear(MoneyTable& table, int row, const Year& year) {
    table.at(row, 0) = year.salary;
    table.at(row, 1) = Money::fromInteger(row);
    table.at(row, 2) = year.contribution;
    table.at(row, 3) = year.growth;
    table.at(row, 4) = year.value;
}

// Adds the year's contribution, then its growth, then takes inflation off the whole value.
void growYear(Year& year, Money startValue, float growthRate, double inflation) {
    const Money base = startValue + year.contribution;
    year.growth = PeriodGrowth(base, growthRate);
    year.value = base + year.growth;
    year.value = year.value - Money::fromDouble(year.value * inflation);
}

// Fills WorkTable rows 1..L with the years and row L + 1 with the totals; returns L.
int projectYears(const std::vector<Money>& inputs, int years, MoneyTable& table) {
    const Money balance = inputs.at(1);
    const double contributionRate = inputs.at(3) / 100.0 + inputs.at(4) / 100.0;
    const double salaryIncrease = inputs.at(5) / 100.0;
    const auto growthRate = static_cast<float>(inputs.at(6) / 100.0);
    const double inflation = inputs.at(7) / 100.0;

    Year year;
    year.salary = inputs.at(2);
    year.contribution = Money::fromDouble(year.salary * contributionRate);
    growYear(year, balance, growthRate, inflation);
    Money invested = balance + year.contribution;
    storeYear(table, 1, year);
    for (int row = 2; row <= years; ++row) {
        // The contribution grows from its own last figure, not from the new salary.
        year.salary = year.salary + Money::fromDouble(year.salary * salaryIncrease);
        year.contribution =
            year.contribution + Money::fromDouble(year.contribution * salaryIncrease);
        growYear(year, year.value, growthRate, inflation);
        invested = invested + year.contribution;
        storeYear(table, row, year);
    }
    // Year 1 is computed even for 0 years.
    const int last = std::max(years, 1);
    table.at(last + 1, 1) = Money::fromInteger(last);
    table.at(last + 1, 2) = invested;
    table.at(last + 1, 3) = year.value - invested;
    table.at(last + 1, 4) = year.value;
    return last;
}

QString helpText() {
    const QStringList lines = {
        "To view the hidden Value column on the",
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
    };
    return lines.join(LineBreak) + LineBreak;
}

}  // namespace

CalculationOutcome calculatePensionGrowth(const PensionGrowthBoxes& boxes, WorkWindowState& work,
                                          ChartHandOver& chart) {
    work.workTable = MoneyTable(WorkWindowState::WorkRows, WorkWindowState::WorkColumns);
    work.reportTexts = {};
    work.helpShown = HelpShown::No;  // the report replaces any help shown
    QString& report = work.reportTexts[1];
    const std::int16_t years = toInt16(work.inputStore.at(8));
    report.reserve(1000 + 64 * std::max<int>(years, 1));
    report += headerLines(boxes);
    const int last = projectYears(work.inputStore, years, work.workTable);
    work.tableRows = std::int16_t(last);
    for (int row = 1; row <= last; ++row) {
        appendYearLine(report, work.workTable, row);
    }
    report += Underline;
    report += LineBreak;
    appendTotalsLine(report, work.workTable, last + 1);

    chart.chartPointCount = years;
    chart.chartSource = PensionChartSource;
    chart.chartCaption = " Pension growth over ";

    CalculationOutcome outcome;
    outcome.resultsText = report + LineBreak + HiddenColumnPointer;
    return outcome;
}

void showPensionGrowthHelp(WorkWindowState& work) {
    showHelpText(work, helpText());
}
