#include <QTest>

#include "../support/message_numbers.h"
#include "../support/report_lines.h"
#include "calc/invested_growth.h"
#include "core/number_patterns.h"

namespace {

const QString Underline = QString(45, u'_');
const QString AnnualHeading = "Year     Invested    Int/Growth         Value";

// The boxes as they show 0, 1,000.00, "Annually", 20, 0, 0 and 2 years.
const InvestedGrowthBoxes TwoYearBoxes = {"         $.00", "    $1,000.00", "Annually", "20.00%",
                                          "  .00%",        "  .00%",        " 2"};

// Eight lines counting the blank one, so in a split report the heading is at index 8, the
// underline at 9 and the first period at 10. The tests below rely on these positions.
const QStringList TwoYearInputLines = {
    "Beginning balance:                   $.00",  "Each contribution:              $1,000.00",
    "Frequency of contribution:       Annually",  "Annual growth rate:                 20.00%",
    "Increase annual contribution:         .00%", "Annual inflation rate:                .00%",
    "Number years invested:                  2",  ""};

struct Figures {
    double balance, contribution, growth, increase, inflation, years;
};

}  // namespace

// Lets Figures be a column of the data-driven tests. The macro specialises a Qt template and so
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Figures)

class TestInvestedGrowth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void completeReportOfTwoYears();
    void yearsZeroStillComputesOnePeriod();
    void totalsOfTheDefaultsAndHelpExamples_data();
    void totalsOfTheDefaultsAndHelpExamples();
    void monthlyOverFortyYearsFillsAllPeriods();
    void periodRatesReproduceTheAnnualRate_data();
    void periodRatesReproduceTheAnnualRate();
    void periodLinesShowEachPeriodsContribution();
    void completeChartHandOver_data();
    void completeChartHandOver();
    void comparisonBlock();
    void tenthComparisonEndsTheSeries();
    void completeCalculationEndsASeries();
    void calculateAfterHelpStartsANewSeries();
    void helpText();
    void overflowEscapes();
    void unknownFrequencyIsAFailure();

private:
    void setFigures(const Figures& figures);
    CalculationOutcome calculate(bool completeMode, const QString& frequency = "Annually");
    // A report that ends in a line break gives an empty last entry, so its totals line is at
    // size() - 2.
    QStringList reportLines() const { return m_work.reportTexts[1].split(LineBreak); }

    WorkWindowState m_work;
    ChartHandOver m_chart;
};

// Qt Test calls this before each test function and each data row, so no series carries over from
// one to the next. The figures set here agree with TwoYearBoxes.
void TestInvestedGrowth::init() {
    m_work = WorkWindowState();
    m_chart = ChartHandOver();
    setFigures({0, 1000, 20, 0, 0, 2});
}

// Entry 3 stays 1 even in the quarterly and monthly tests, because the frequency reaches the
// calculation as text in the boxes. Rates are stored as percentages: 20 means 20 %.
void TestInvestedGrowth::setFigures(const Figures& figures) {
    m_work.inputStore[1] = Money::fromDouble(figures.balance);
    m_work.inputStore[2] = Money::fromDouble(figures.contribution);
    m_work.inputStore[3] = Money::fromInteger(1);
    m_work.inputStore[4] = Money::fromDouble(figures.growth);
    m_work.inputStore[5] = Money::fromDouble(figures.increase);
    m_work.inputStore[6] = Money::fromDouble(figures.inflation);
    m_work.inputStore[7] = Money::fromDouble(figures.years);
}

// The box texts keep showing the two-year example whatever setFigures has stored. Only the
// frequency changes, so the input lines of a report match its figures only in tests that keep
// those of init().
CalculationOutcome TestInvestedGrowth::calculate(bool completeMode, const QString& frequency) {
    InvestedGrowthBoxes boxes = TwoYearBoxes;
    boxes.frequency = frequency;
    return calculateInvestedGrowth(boxes, completeMode, m_work, m_chart);
}

void TestInvestedGrowth::completeReportOfTwoYears() {
    const CalculationOutcome outcome = calculate(true);

    const QString expected =
        crlfJoined(TwoYearInputLines + QStringList{
                                           AnnualHeading,
                                           Underline,
                                           "  1      1,000.00        200.00      1,200.00",
                                           "  2      1,000.00        440.00      2,640.00",
                                           Underline,
                                           "  2      2,000.00        640.00      2,640.00",
                                       });
    QCOMPARE(m_work.reportTexts[1], expected);
    QCOMPARE(outcome.resultsText, std::optional<QString>(expected));
    QVERIFY(outcome.messages.empty());
    QCOMPARE(m_work.comparisonCount, 1);
    QCOMPARE(m_work.workTable.at(3, 4), Money::fromDouble(2640));
}

// The report still gets one period line. The chart's point count follows the years and is 0, while
// its row count follows the computed periods and is 1.
void TestInvestedGrowth::yearsZeroStillComputesOnePeriod() {
    setFigures({0, 1000, 20, 0, 0, 0});

    calculate(true);

    const QStringList lines = reportLines();
    // Skips the input lines, which still show 2 years here.
    QCOMPARE(lines.mid(8),
             (QStringList{AnnualHeading, Underline, "  1      1,000.00        200.00      1,200.00",
                          Underline, "  1      1,000.00        200.00      1,200.00", ""}));
    QCOMPARE(m_chart.chartPointCount, 0);
    QCOMPARE(m_chart.chartRowCount, 1);
}

void TestInvestedGrowth::totalsOfTheDefaultsAndHelpExamples_data() {
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<QString>("totals");
    QTest::newRow("defaults") << Figures{0, 1000, 15, 0, 0, 25}
                              << " 25     25,000.00    219,711.99    244,711.99";
    QTest::newRow("help 1: yearly contribution")
        << Figures{0, 1000, 20, 0, 0, 25} << " 25     25,000.00    541,377.32    566,377.32";
    QTest::newRow("help 2: lump sum")
        << Figures{1000, 0, 20, 0, 0, 25} << " 25      1,000.00     94,396.22     95,396.22";
    QTest::newRow("help 3: growing contribution")
        << Figures{0, 1000, 20, 5, 0, 25} << " 25     47,727.10    688,351.84    736,078.94";
    // Inflation of 5 % without growth leaves a factor of 0.95 a year: 30,000 x 0.95^25 = 8,321.69,
    // so the growth column is negative.
    QTest::newRow("help 4: inflation")
        << Figures{30000, 0, 0, 0, 5, 25} << " 25     30,000.00    -21,678.31      8,321.69";
}

void TestInvestedGrowth::totalsOfTheDefaultsAndHelpExamples() {
    QFETCH(Figures, figures);
    QFETCH(QString, totals);
    setFigures(figures);

    calculate(true);

    const QStringList lines = reportLines();
    // Input lines, heading and underline, 25 periods, underline and totals, and the empty entry
    // after the last break.
    QCOMPARE(lines.size(), 8 + 2 + 25 + 2 + 1);
    QCOMPARE(lines.at(lines.size() - 3), Underline);
    QCOMPARE(lines.at(lines.size() - 2), totals);
    QVERIFY(lines.last().isEmpty());
}

// 40 years of 12 months are 480 periods. Their lines run from index 10 to 489, followed by the
// underline at 490 and the totals at 491; in the work table the totals are in row 481. A line
// starts with 3 characters for the period, then 14 for the amount invested.
void TestInvestedGrowth::monthlyOverFortyYearsFillsAllPeriods() {
    setFigures({0, 1000, 20, 0, 0, 40});

    calculate(true, "Monthly");

    const QStringList lines = reportLines();
    QCOMPARE(lines.at(8), "Month    Invested    Int/Growth         Value");
    QCOMPARE(lines.size(), 8 + 2 + 480 + 2 + 1);
    QCOMPARE(lines.at(10).left(3), "  1");
    QCOMPARE(lines.at(489).left(3), "480");
    const QString totals = lines.at(491);
    QCOMPARE(totals.left(3), "480");
    QCOMPARE(totals.mid(3, 14).trimmed(), "480,000.00");
    // The totals repeat the last period's value.
    QCOMPARE(totals.right(14), lines.at(489).right(14));
    QCOMPARE(m_work.workTable.at(481, 1), Money::fromInteger(480));
}

void TestInvestedGrowth::periodRatesReproduceTheAnnualRate_data() {
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("periods");
    QTest::newRow("quarterly") << "Quarterly" << 4;
    QTest::newRow("monthly") << "Monthly" << 12;
}

void TestInvestedGrowth::periodRatesReproduceTheAnnualRate() {
    QFETCH(QString, frequency);
    QFETCH(int, periods);
    setFigures({1000, 0, 20, 0, 0, 1});

    calculate(true, frequency);

    // A year of periods grows 1,000.00 by 20 %, give or take the rounding of each period.
    QCOMPARE(m_chart.chartRowCount, periods);
    const Money value = m_work.workTable.at(periods + 1, 4);
    QVERIFY2(qAbs(value.toDouble() - 1200.0) <= 0.01, qPrintable(FormatPattern(value, "#.0000")));
}

// The beginning balance counts as invested in the first period: 500 + 1,000 = 1,500. The
// contribution alone then grows by 5 % a year to 1,050 and 1,102.50, and the three amounts add up
// to 3,652.50.
void TestInvestedGrowth::periodLinesShowEachPeriodsContribution() {
    setFigures({500, 1000, 20, 5, 0, 3});

    calculate(true);

    const QStringList lines = reportLines();
    QCOMPARE(lines.at(10).mid(3, 14).trimmed(), "1,500.00");
    QCOMPARE(lines.at(11).mid(3, 14).trimmed(), "1,050.00");
    QCOMPARE(lines.at(12).mid(3, 14).trimmed(), "1,102.50");
    QCOMPARE(lines.at(14).mid(3, 14).trimmed(), "3,652.50");
}

void TestInvestedGrowth::completeChartHandOver_data() {
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<double>("years");
    QTest::addColumn<int>("periodsPerYear");
    QTest::addColumn<int>("rows");
    QTest::newRow("annually 25 years") << "Annually" << 25.0 << 1 << 25;
    QTest::newRow("quarterly 3 years") << "Quarterly" << 3.0 << 4 << 12;
    QTest::newRow("monthly 10 years") << "Monthly" << 10.0 << 12 << 120;
}

// Points count years and rows count periods, so 3 years by quarter give 3 points and 12 rows. The
// totals row repeats the last value, and the row after it must be zero.
void TestInvestedGrowth::completeChartHandOver() {
    QFETCH(QString, frequency);
    QFETCH(double, years);
    QFETCH(int, periodsPerYear);
    QFETCH(int, rows);
    setFigures({0, 1000, 15, 0, 0, years});

    calculate(true, frequency);

    QCOMPARE(m_chart.chartSource, 9);
    QCOMPARE(m_chart.chartPointCount, int(years));
    QCOMPARE(m_chart.chartPeriodsPerYear, periodsPerYear);
    QCOMPARE(m_chart.chartRowCount, rows);
    QCOMPARE(m_chart.chartCaption, "Investment growth over ");
    QCOMPARE(m_work.workTable.at(rows, 1), Money::fromInteger(rows));
    QCOMPARE(m_work.workTable.at(rows + 1, 4), m_work.workTable.at(rows, 4));
    QCOMPARE(m_work.workTable.at(rows + 2, 4), Money());
}

void TestInvestedGrowth::comparisonBlock() {
    const CalculationOutcome outcome = calculate(false);

    const QString expected =
        crlfJoined(TwoYearInputLines + QStringList{AnnualHeading, Underline,
                                                   "  2      2,000.00        640.00      2,640.00",
                                                   Underline, ""});
    QCOMPARE(outcome.resultsText, std::optional<QString>(expected));
    QCOMPARE(m_work.chartTable.at(1, 1), Money::fromDouble(2640));
    QCOMPARE(m_chart.chartSource, 7);
    QCOMPARE(m_chart.chartPointCount, 1);
    QCOMPARE(m_chart.chartCaption, "Totals for comparisons, number ");
}

// Two years at 20 % multiply a contribution by 2.64, so comparison i ends at 264 x i and the rows
// can be told apart. The tenth still returns the full text and keeps 10 chart points, but empties
// the stored report and sets the count to 0.
void TestInvestedGrowth::tenthComparisonEndsTheSeries() {
    CalculationOutcome outcome;
    for (int i = 1; i <= 10; ++i) {
        setFigures({0, 100.0 * i, 20, 0, 0, 2});
        outcome = calculate(false);
        QCOMPARE(outcome.messages.empty(), i < 10);
        QCOMPARE(m_chart.chartPointCount, i);
        QCOMPARE(m_work.chartTable.at(i, 1), Money::fromDouble(264.0 * i));
    }
    QCOMPARE(numbersOf(outcome.messages), std::vector<int>{8});
    QCOMPARE(outcome.resultsText.value().count(AnnualHeading), 10);
    QVERIFY(m_work.reportTexts[1].isEmpty());
    QCOMPARE(m_work.comparisonCount, 0);

    setFigures({0, 1000, 20, 0, 0, 2});
    outcome = calculate(false);

    QCOMPARE(outcome.resultsText.value().count(AnnualHeading), 1);
    QCOMPARE(m_chart.chartPointCount, 1);
    QCOMPARE(m_work.chartTable.at(1, 1), Money::fromDouble(2640));
    // Row 2 held 528 from the ended series, so a new series has to clear the old rows and not just
    // overwrite row 1.
    QCOMPARE(m_work.chartTable.at(2, 1), Money());
}

// A complete calculation replaces the comparison blocks and clears the chart table, yet leaves the
// count at 1. Simply counting on from there would make the next comparison number 2.
void TestInvestedGrowth::completeCalculationEndsASeries() {
    calculate(false);
    calculate(false);

    calculate(true);

    QCOMPARE(reportLines().count(AnnualHeading), 1);
    QCOMPARE(m_work.comparisonCount, 1);
    QCOMPARE(m_work.chartTable.at(1, 1), Money());
    QCOMPARE(m_work.chartTable.at(2, 1), Money());

    // The ended series does not go on: the next comparison is number 1 of a new one.
    m_work.reportTexts[1].clear();  // as choosing "Comparison totals" does
    const CalculationOutcome outcome = calculate(false);

    QCOMPARE(outcome.resultsText.value().count(AnnualHeading), 1);
    QCOMPARE(m_work.comparisonCount, 1);
    QCOMPARE(m_chart.chartPointCount, 1);
    QCOMPARE(m_work.chartTable.at(1, 1), Money::fromDouble(2640));
}

// Help leaves the count at 2; it is the next calculation that drops the old series and marks the
// help as no longer shown.
void TestInvestedGrowth::calculateAfterHelpStartsANewSeries() {
    calculate(false);
    calculate(false);
    showInvestedGrowthHelp(m_work);
    QCOMPARE(m_work.comparisonCount, 2);

    const CalculationOutcome outcome = calculate(false);

    QVERIFY(outcome.resultsText.value().startsWith(TwoYearInputLines.first()));
    QCOMPARE(outcome.resultsText.value().count(AnnualHeading), 1);
    QCOMPARE(m_work.helpShown, HelpShown::No);
    QCOMPARE(m_chart.chartPointCount, 1);
}

void TestInvestedGrowth::helpText() {
    showInvestedGrowthHelp(m_work);

    const QStringList lines = reportLines();
    QCOMPARE(m_work.helpShown, HelpShown::Yes);
    QCOMPARE(lines.size(), 48);
    QCOMPARE(lines.first(), "");
    QCOMPARE(lines.at(1), "Example 1  Example 2   Example 3   Example 4");
    // The last line has no line break after it.
    QCOMPARE(lines.last(), "the annual percentage rate.");
}

// 99.99 % nearly doubles the balance each year, so 1e14 would grow to about 1.1e26. The exception
// leaves the calculation, and its caller has to handle it.
void TestInvestedGrowth::overflowEscapes() {
    setFigures({1e14, 0, 99.99, 0, 0, 40});
    QVERIFY_THROWS_EXCEPTION(OverflowError, calculate(true, "Monthly"));
}

// Accepts any standard exception, so the exact type is not fixed here.
void TestInvestedGrowth::unknownFrequencyIsAFailure() {
    QVERIFY_THROWS_EXCEPTION(std::exception, calculate(true, "Weekly"));
}

// No widgets are used, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestInvestedGrowth)
#include "tst_invested_growth.moc"
