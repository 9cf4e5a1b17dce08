#include "calc/calculator_csv.h"

#include "core/csv_writer.h"
#include "state/program_state.h"

namespace {

constexpr int InvestedGrowthComplete = 9;
constexpr int InvestedGrowthComparisons = 7;
constexpr int CompoundGainSource = 6;
constexpr int MortgageSource = 5;

// Rows 1..tableRows of WorkTable and the totals row after them, from `columns` of each row.
QString yearTable(const WorkWindowState& work, const QStringList& header,
                  std::initializer_list<int> columns) {
    QString csv = csvRow(header);
    const auto rowOf = [&](int row, const QString& first) {
        QStringList fields{first};
        for (const int column : columns) {
            fields << csvNumber(work.workTable.at(row, column));
        }
        return csvRow(fields);
    };
    for (int row = 1; row <= work.tableRows; ++row) {
        csv += rowOf(row, QString::number(row));
    }
    return csv + rowOf(work.tableRows + 1, QStringLiteral("Total"));
}

QString periodName(int periodsPerYear) {
    switch (periodsPerYear) {
        case 4:
            return QStringLiteral("Quarter");
        case 12:
            return QStringLiteral("Month");
        default:
            return QStringLiteral("Year");
    }
}

}  // namespace

QString pensionGrowthCsv(const WorkWindowState& work) {
    if (work.tableRows <= 0) {
        return QString();
    }
    QString csv = csvRow({"Year", "Salary", "Contributions", "Int/Growth", "Value"});
    for (int row = 1; row <= work.tableRows; ++row) {
        csv += csvRow({QString::number(row), csvNumber(work.workTable.at(row, 0)),
                       csvNumber(work.workTable.at(row, 2)), csvNumber(work.workTable.at(row, 3)),
                       csvNumber(work.workTable.at(row, 4))});
    }
    const int totals = work.tableRows + 1;
    // The totals line has no salary.
    return csv + csvRow({"Total", QString(), csvNumber(work.workTable.at(totals, 2)),
                         csvNumber(work.workTable.at(totals, 3)),
                         csvNumber(work.workTable.at(totals, 4))});
}

QString capitalRequiredCsv(const WorkWindowState& work) {
    return yearTable(work, {"Year", "Invested", "Int/Growth", "Value"}, {2, 3, 4});
}

QString retiredIncomeCsv(const WorkWindowState& work) {
    if (work.tableRows <= 0) {
        return QString();
    }
    return yearTable(work, {"Year", "Int/Growth", "Annual Income", "Value"}, {2, 3, 4});
}

QString investedGrowthCsv(const WorkWindowState& work, const ChartHandOver& chart) {
    if (chart.chartSource == InvestedGrowthComplete && work.tableRows > 0) {
        return yearTable(work,
                         {periodName(chart.chartPeriodsPerYear), "Invested", "Int/Growth", "Value"},
                         {2, 3, 4});
    }
    if (chart.chartSource != InvestedGrowthComparisons || chart.chartPointCount <= 0) {
        return QString();
    }
    QString csv = csvRow({"Comparison", "Periods", "Invested", "Int/Growth", "Value"});
    for (int row = 1; row <= chart.chartPointCount; ++row) {
        const MoneyTable& table = work.chartTable;
        csv += csvRow({QString::number(row), QString::number(table.at(row, 0).raw() / Money::Scale),
                       csvNumber(table.at(row, 2)), csvNumber(table.at(row, 3)),
                       csvNumber(table.at(row, 1))});
    }
    return csv;
}

QString compoundGainCsv(const WorkWindowState& work, const ChartHandOver& chart) {
    if (chart.chartSource != CompoundGainSource || chart.chartPointCount <= 0) {
        return QString();
    }
    QString csv = csvRow({"Comparison", "Years", "Cost", "Value", "Annual %", "Total %"});
    const MoneyTable& table = work.chartTable;
    for (int row = 1; row <= chart.chartPointCount; ++row) {
        // A comparison refused for an empty box has no result line, and left its row empty.
        if (table.at(row, 0).isZero()) {
            continue;
        }
        csv += csvRow({QString::number(row), csvNumber(table.at(row, 0)),
                       csvNumber(table.at(row, 2)), csvNumber(table.at(row, 3)),
                       csvNumber(table.at(row, 1)), csvNumber(table.at(row, 4))});
    }
    return csv;
}

QString mortgageTablesCsv(const WorkWindowState& work, const ChartHandOver& chart) {
    if (chart.chartSource != MortgageSource || chart.chartPointCount <= 0) {
        return QString();
    }
    QString csv = csvRow({"Comparison", "Principal", "Rate %", "Years", "Monthly payment",
                          "Total interest", "Payments a year", "Days in year", "Interest saved",
                          "Years to final payment", "Each payment", "Accelerated total interest"});
    for (int row = 1; row <= chart.chartPointCount; ++row) {
        const MoneyTable& block = work.workTable;
        const MoneyTable& results = work.chartTable;
        const Money days = results.at(row, 0);
        csv += csvRow({QString::number(row), csvNumber(block.at(row, 0)),
                       csvNumber(block.at(row, 1)), csvNumber(block.at(row, 2)),
                       csvNumber(block.at(row, 3)), csvNumber(results.at(row, 1)),
                       csvNumber(block.at(row, 4)), days.isZero() ? QString() : csvNumber(days),
                       csvNumber(results.at(row, 3)), csvNumber(results.at(row, 4)),
                       csvNumber(block.at(row, 5)), csvNumber(results.at(row, 2))});
    }
    return csv;
}
