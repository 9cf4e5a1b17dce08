#include <QTest>
#include <functional>

#include "../support/csv_reader.h"
#include "calc/calculator_csv.h"
#include "calc/capital_required.h"
#include "calc/compound_gain.h"
#include "calc/invested_growth.h"
#include "calc/mortgage_accelerated.h"
#include "calc/mortgage_tables.h"
#include "calc/pension_growth.h"
#include "calc/retired_income.h"

namespace {

struct Exported {
    QString report;
    QString csv;
};
using Calculation = std::function<Exported(WorkWindowState&, ChartHandOver&)>;

using Inputs = std::vector<std::pair<int, double>>;

void setInputs(WorkWindowState& work, const Inputs& inputs) {
    for (const auto& [index, value] : inputs) {
        work.inputStore[index] = Money::fromDouble(value);
    }
}

Exported pension(WorkWindowState& work, ChartHandOver& chart) {
    setInputs(work, {{1, 12000}, {2, 40000}, {3, 4}, {4, 4}, {5, 4}, {6, 10}, {7, 2.5}, {8, 25}});
    calculatePensionGrowth({}, work, chart);
    return {work.reportTexts[1], pensionGrowthCsv(work)};
}

Exported capital(WorkWindowState& work, ChartHandOver& chart, CapitalTarget target) {
    work.calcOption = std::int16_t(target);
    setInputs(work, {{1, 40000}, {2, 15}, {3, 25}});
    calculateCapitalRequired({}, work, chart);
    return {work.reportTexts[1], capitalRequiredCsv(work)};
}

Exported retired(WorkWindowState& work, ChartHandOver& chart, Withdrawal option,
                 const Inputs& inputs) {
    work.calcOption = std::int16_t(option);
    setInputs(work, inputs);
    calculateRetiredIncome({}, work, chart);
    return {work.reportTexts[1], retiredIncomeCsv(work)};
}

Exported investedComplete(WorkWindowState& work, ChartHandOver& chart, const QString& frequency) {
    setInputs(work, {{1, 1000}, {2, 100}, {4, 8}, {5, 3}, {6, 2}, {7, 3}});
    InvestedGrowthBoxes boxes;
    boxes.frequency = frequency;
    calculateInvestedGrowth(boxes, true, work, chart);
    return {work.reportTexts[1], investedGrowthCsv(work, chart)};
}

Exported investedComparisons(WorkWindowState& work, ChartHandOver& chart) {
    InvestedGrowthBoxes boxes;
    boxes.frequency = "Quarterly";
    for (const double years : {2, 5, 11}) {
        setInputs(work, {{1, 2500}, {2, 250}, {4, 7}, {5, 2}, {6, 1}, {7, years}});
        calculateInvestedGrowth(boxes, false, work, chart);
    }
    return {work.reportTexts[1], investedGrowthCsv(work, chart)};
}

Exported compoundGain(WorkWindowState& work, ChartHandOver& chart) {
    // The second comparison is refused (no cost) and has no result line.
    for (const auto& [cost, value, years] : {std::tuple{1000.0, 2000.0, 5.0},
                                             {0.0, 500.0, 3.0},
                                             {25000.0, 200000.0, 20.0},
                                             {500.0, 1000.0, 6.0}}) {
        setInputs(work, {{1, cost}, {2, value}, {3, years}});
        calculateCompoundGain({}, work, chart);
    }
    return {work.reportTexts[1], compoundGainCsv(work, chart)};
}

// The figures of a mortgage block as it shows them, one list a block: each line's figure after its
// label ("Normal" and the list texts are none).
QList<QList<double>> mortgageBlockFigures(const QString& report) {
    QList<QList<double>> blocks;
    for (const QString& line : report.split("\r\n")) {
        if (line.contains(u"Conventional Mortgage")) {
            blocks.append(QList<double>());
        }
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0 && !blocks.isEmpty()) {
            if (const std::optional<double> figure = figureOf(line.mid(colon + 1).trimmed())) {
                blocks.last() << *figure;
            }
        }
    }
    return blocks;
}

}  // namespace

Q_DECLARE_METATYPE(Calculation)

class TestCalculatorCsv : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tableHasTheReportsFigures_data();
    void tableHasTheReportsFigures();
    void mortgageComparisonsHaveTheBlocksFigures();
    void noTableBeforeACalculation();
};

void TestCalculatorCsv::tableHasTheReportsFigures_data() {
    using namespace std::placeholders;
    QTest::addColumn<Calculation>("calculation");
    QTest::addColumn<int>("rows");  // the table's rows below the header, totals row included
    QTest::newRow("pension growth") << Calculation(pension) << 26;
    QTest::newRow("capital required")
        << Calculation(std::bind(capital, _1, _2, CapitalTarget::Capital)) << 26;
    QTest::newRow("capital required for an income")
        << Calculation(std::bind(capital, _1, _2, CapitalTarget::Income)) << 26;
    QTest::newRow("retired income, percentage")
        << Calculation(std::bind(retired, _1, _2, Withdrawal::AnnualPercentage,
                                 Inputs{{1, 500000}, {2, 10}, {3, 8}, {4, 20}}))
        << 21;
    QTest::newRow("retired income, fixed amount running out")
        << Calculation(std::bind(retired, _1, _2, Withdrawal::FixedMonthlyAmount,
                                 Inputs{{1, 100000}, {2, 5}, {3, 1000}, {4, 3}}))
        << 11;
    QTest::newRow("invested growth, monthly")
        << Calculation(std::bind(investedComplete, _1, _2, QString("Monthly"))) << 37;
    QTest::newRow("invested growth, annually")
        << Calculation(std::bind(investedComplete, _1, _2, QString("Annually"))) << 4;
    QTest::newRow("invested growth comparisons") << Calculation(investedComparisons) << 3;
    QTest::newRow("compound gain comparisons") << Calculation(compoundGain) << 3;
}

void TestCalculatorCsv::tableHasTheReportsFigures() {
    QFETCH(Calculation, calculation);
    QFETCH(int, rows);
    WorkWindowState work;
    ChartHandOver chart;
    const Exported exported = calculation(work, chart);
    const std::optional<QList<QStringList>> csv = readCsv(exported.csv);
    QVERIFY2(csv.has_value(), qPrintable(exported.csv));
    QCOMPARE(csv->size(), rows + 1);
    const QStringList header = csv->constFirst();
    for (const QStringList& row : *csv) {
        QCOMPARE(row.size(), header.size());
    }
    const QList<QList<double>> report = reportTableFigures(exported.report);
    QCOMPARE(report.size(), rows);
    for (int row = 0; row < rows; ++row) {
        QList<double> figures = csvRowFigures(csv->at(row + 1));
        // The report numbers its comparisons by their blocks, not on their lines.
        if (header.constFirst() == u"Comparison") {
            figures.removeFirst();
        }
        // The invested growth totals line starts with the count of periods.
        const QList<double>& shown = report[row];
        QVERIFY2(sameToTheCent(figures, shown.mid(shown.size() - figures.size())) &&
                     figures.size() >= shown.size() - 1,
                 qPrintable(QString("row %1: %2").arg(row + 1).arg(csv->at(row + 1).join(u','))));
    }
}

void TestCalculatorCsv::mortgageComparisonsHaveTheBlocksFigures() {
    WorkWindowState work;
    ChartHandOver chart;
    // A monthly schedule ("Normal" year) and two accelerated ones, one over 364 days.
    for (const auto& [frequency, daysChoice, principal] : {std::tuple{"Monthly", 1, 250000.0},
                                                           {"Biweekly(acl)", 1, 100000.0},
                                                           {"Weekly(acl)", 3, 87654.32}}) {
        MortgageState mortgage;
        resetMortgage(mortgage);
        mortgage.values[PrincipalValue] = principal;
        mortgage.daysChoice = std::int16_t(daysChoice);
        ApplyDaysChoice(mortgage, frequency);
        MortgageBlockTexts texts;
        texts.compounding = "Semiannual";
        texts.frequency = frequency;
        const MortgageOutcome outcome =
            MTCompute(mortgage, {MortgageUnknown::Payment, texts.compounding, frequency}, "$");
        QCOMPARE(outcome.failure, MortgageFailure::None);
        texts.principal = mortgageMoneyText(mortgage.values[PrincipalValue], "$");
        texts.rate = mortgageRateText(mortgage.values[RateValue]);
        texts.term = mortgageTermText(mortgage.values[YearsValue]);
        texts.payment = outcome.foundBoxText;
        texts.results = outcome.results;
        appendMortgageBlock(texts, "$", work, chart);
    }
    const std::optional<QList<QStringList>> csv = readCsv(mortgageTablesCsv(work, chart));
    QVERIFY(csv.has_value());
    const QList<QList<double>> blocks = mortgageBlockFigures(work.reportTexts[1]);
    QCOMPARE(blocks.size(), 3);
    QCOMPARE(csv->size(), 4);
    for (int row = 1; row < csv->size(); ++row) {
        QCOMPARE(csv->at(row).size(), csv->constFirst().size());
        QList<double> figures = csvRowFigures(csv->at(row));
        figures.removeFirst();  // the comparison's number
        QVERIFY2(sameToTheCent(figures, blocks[row - 1]), qPrintable(csv->at(row).join(u',')));
    }
}

void TestCalculatorCsv::noTableBeforeACalculation() {
    const WorkWindowState work;
    const ChartHandOver chart;
    QVERIFY(pensionGrowthCsv(work).isEmpty());
    QVERIFY(retiredIncomeCsv(work).isEmpty());
    QVERIFY(investedGrowthCsv(work, chart).isEmpty());
    QVERIFY(compoundGainCsv(work, chart).isEmpty());
    QVERIFY(mortgageTablesCsv(work, chart).isEmpty());
}

QTEST_APPLESS_MAIN(TestCalculatorCsv)
#include "tst_calculator_csv.moc"
