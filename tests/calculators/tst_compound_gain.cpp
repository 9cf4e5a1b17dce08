#include <QTest>

#include "../support/message_numbers.h"
#include "../support/report_lines.h"
#include "calc/compound_gain.h"
#include "core/number_patterns.h"

Q_DECLARE_METATYPE(CompoundGainBoxes)

namespace {

const QString Header = "Years     Cost        Value  Annual%   Total%";
const QString Underline = QString(45, u'_');

// Lines 1 to 7 of a comparison block.
QStringList inputBlock(const CompoundGainBoxes& boxes) {
    // The box texts go in unchanged, amounts 13 wide and years 3 wide. Padding the name to 23 lets
    // the four input lines end at the same column, 42.
    return {"Cost of Investment:          " + boxes.costText,
            "Present/future value:        " + boxes.valueText,
            "Number of years invested:              " + boxes.yearsText,
            "Name of investment:" + boxes.name.rightJustified(23),
            "",
            Header,
            Underline};
}

const CompoundGainBoxes DefaultBoxes = {"   $10,000.00", "   $20,000.00", "  5", "XYZ Mutual Fund"};

}  // namespace

class TestCompoundGain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void reportBlock_data();
    void reportBlock();
    void helpExamplesAreWhatTheCalculationGives_data();
    void helpExamplesAreWhatTheCalculationGives();
    void helpShowsTheCurrencySymbol();
    void zeroFigureIsRefused_data();
    void zeroFigureIsRefused();
    void refusedBlockStaysBeforeTheNextOne();
    void tenthComparisonEndsTheSeries();
    void refusalAtTheTenthAlsoEndsTheSeries();
    void calculateAfterHelpStartsANewReport();
    void overflowEscapes();

private:
    void setFigures(double cost, double value, double years);
    CalculationOutcome calculate(const CompoundGainBoxes& boxes = DefaultBoxes);

    WorkWindowState m_work;
    ChartHandOver m_chart;
};

// The report and the count carry over from one calculation to the next, so a test that inherited
// them would start in the middle of a series. The figures match DefaultBoxes.
void TestCompoundGain::init() {
    m_work = WorkWindowState();
    m_chart = ChartHandOver();
    setFigures(10000, 20000, 5);
}

// Slots 1 to 3 are cost, value and years. The box texts don't follow, so a test that compares the
// head lines has to pass boxes that fit its figures.
void TestCompoundGain::setFigures(double cost, double value, double years) {
    m_work.inputStore[1] = Money::fromDouble(cost);
    m_work.inputStore[2] = Money::fromDouble(value);
    m_work.inputStore[3] = Money::fromDouble(years);
}

CalculationOutcome TestCompoundGain::calculate(const CompoundGainBoxes& boxes) {
    return calculateCompoundGain(boxes, m_work, m_chart);
}

void TestCompoundGain::reportBlock_data() {
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("value");
    QTest::addColumn<CompoundGainBoxes>("boxes");
    QTest::addColumn<QString>("resultLine");
    QTest::addColumn<qint64>("chartPoint");  // ten-thousandths
    // (20,000 / 10,000)^(1/5) - 1 is 14.8698 % a year. The report shows three decimals, the chart
    // keeps four.
    QTest::newRow("defaults") << 10000.0 << 20000.0 << DefaultBoxes
                              << " 5   10,000.00    20,000.00  14.870%  100.00%" << qint64(148698);
    // A loss gives negative rates: 0.5^(1/5) - 1 is -12.9449 % a year, and the total is -50 %. The
    // minus sign uses up padding, so the columns keep their places.
    QTest::newRow("value below cost")
        << 2000.0 << 1000.0
        << CompoundGainBoxes{"    $2,000.00", "    $1,000.00", "  5", "Falling Fund"}
        << " 5    2,000.00     1,000.00 -12.945%  -50.00%" << qint64(-129449);
}

void TestCompoundGain::reportBlock() {
    QFETCH(double, cost);
    QFETCH(double, value);
    QFETCH(CompoundGainBoxes, boxes);
    QFETCH(QString, resultLine);
    QFETCH(qint64, chartPoint);
    setFigures(cost, value, 5);

    const CalculationOutcome outcome = calculate(boxes);

    const QString expected = crlfJoined(inputBlock(boxes) + QStringList{resultLine, Underline, ""});
    QCOMPARE(m_work.reportTexts[1], expected);
    QCOMPARE(outcome.resultsText, std::optional<QString>(expected));
    QVERIFY(outcome.messages.empty());
    QCOMPARE(m_work.comparisonCount, 1);
    QCOMPARE(m_work.chartTable.at(1, 1).raw(), chartPoint);
    QCOMPARE(m_chart.chartPointCount, 1);
    QCOMPARE(m_chart.chartSource, 6);
}

void TestCompoundGain::helpExamplesAreWhatTheCalculationGives_data() {
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("years");
    QTest::addColumn<QString>("rate");
    QTest::newRow("mutual fund") << 1000.0 << 2000.0 << 5.0 << "14.870%";
    // An eightfold value over 20 years: 8^(1/20) - 1 = 10.957 %.
    QTest::newRow("house") << 25000.0 << 200000.0 << 20.0 << "10.957%";
    QTest::newRow("stripped bond") << 500.0 << 1000.0 << 6.0 << "12.246%";
    QTest::newRow("earnings per share") << 2.38 << 5.14 << 6.0 << "13.692%";
}

void TestCompoundGain::helpExamplesAreWhatTheCalculationGives() {
    QFETCH(double, cost);
    QFETCH(double, value);
    QFETCH(double, years);
    QFETCH(QString, rate);
    setFigures(cost, value, years);

    calculate();
    // This has to be read before the help is shown, because the help is written over the report.
    const QStringList lines = m_work.reportTexts[1].split(LineBreak);
    // The result line follows the seven input lines. Its columns are 2, 12, 13, 9 and 9 characters
    // wide, so the yearly rate starts at 27.
    const QString annualColumn = lines.at(7).mid(27, 9).trimmed();
    showCompoundGainHelp(m_work, "$");

    QCOMPARE(annualColumn, rate);
    // The leading space keeps the match from starting inside a longer number, such as 10.957%
    // within 110.957%.
    QVERIFY(m_work.reportTexts[1].contains(" " + rate));
}

void TestCompoundGain::helpShowsTheCurrencySymbol() {
    showCompoundGainHelp(m_work, QString::fromUtf8("€"));

    const QString help = m_work.reportTexts[1];
    QCOMPARE(m_work.helpShown, HelpShown::Yes);
    QVERIFY(help.contains(QString::fromUtf8("Cost = €1,000.00, 5 years later")));
    QVERIFY(help.contains(QString::fromUtf8("value of €1,000.00 in 6 years, cost €500.00.")));
    QVERIFY(!help.contains(u'$'));
    // 26 lines, the last of them closed by a break too.
    QCOMPARE(help.count(LineBreak), 26);
    QVERIFY(help.endsWith("6 years = 13.692%." + LineBreak));
}

void TestCompoundGain::zeroFigureIsRefused_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("earlier");  // valid comparisons before the refused one
    QTest::addColumn<int>("chartSource");
    QTest::addColumn<int>("chartPoints");
    // Opening a series re-creates the chart table, so nothing is left to chart.
    QTest::newRow("cost, opening a series") << 1 << 0 << 4 << 0;
    // The three valid comparisons keep their chart points; the refused one adds none.
    QTest::newRow("value, within a series") << 2 << 3 << 6 << 3;
    // The tenth call closed its series, so the refused one opens another, and the ten earlier
    // points are dropped.
    QTest::newRow("years, after the tenth") << 3 << 10 << 6 << 0;
}

void TestCompoundGain::zeroFigureIsRefused() {
    QFETCH(int, index);
    QFETCH(int, earlier);
    QFETCH(int, chartSource);
    QFETCH(int, chartPoints);
    m_chart = {4, 3, "kept", 0, 0};
    for (int i = 0; i < earlier; ++i) {
        calculate();
    }
    const QString reportBefore = m_work.reportTexts[1];
    m_work.inputStore[index] = Money();

    const CalculationOutcome outcome = calculate();

    QCOMPARE(numbersOf(outcome.messages), std::vector<int>{18});
    QVERIFY(!outcome.resultsText.has_value());
    QCOMPARE(m_work.reportTexts[1], reportBefore + crlfJoined(inputBlock(DefaultBoxes)));
    QCOMPARE(m_work.comparisonCount, earlier % 10 + 1);
    QCOMPARE(m_chart.chartSource, chartSource);
    QCOMPARE(m_chart.chartPointCount, chartPoints);
    QCOMPARE(m_chart.chartCaption, "kept");
    // Whatever is left to chart is the earlier comparisons' rates.
    for (int s = 1; s <= chartPoints; ++s) {
        QCOMPARE(m_work.chartTable.at(s, 1).raw(), 148698);
    }
}

void TestCompoundGain::refusedBlockStaysBeforeTheNextOne() {
    setFigures(10000, 0, 5);
    calculate();
    setFigures(10000, 20000, 5);

    const CalculationOutcome outcome = calculate();

    const QStringList lines = outcome.resultsText.value().split(LineBreak);
    // A refused block stops after its seven input lines, without result, underline or blank line.
    // The next block therefore starts at index 7 and has its result at 14.
    QCOMPARE(lines.mid(0, 7), inputBlock(DefaultBoxes));
    QCOMPARE(lines.mid(7, 7), inputBlock(DefaultBoxes));
    QCOMPARE(lines.at(14), " 5   10,000.00    20,000.00  14.870%  100.00%");
    QCOMPARE(m_work.comparisonCount, 2);
    QCOMPARE(m_chart.chartPointCount, 2);
    // The rate is filed under the comparison's number, 2, although it is the first rate of the
    // series.
    QCOMPARE(m_work.chartTable.at(2, 1).raw(), 148698);
}

void TestCompoundGain::tenthComparisonEndsTheSeries() {
    CalculationOutcome outcome;
    for (int i = 1; i <= 10; ++i) {
        // The values rise from 1,100 to 2,000, so the tenth comparison doubles the cost.
        setFigures(1000, 1000 + 100 * i, 5);
        outcome = calculate();
        QCOMPARE(outcome.messages.empty(), i < 10);
    }
    QCOMPARE(numbersOf(outcome.messages), std::vector<int>{8});
    // The text handed back still holds the ten blocks, while the stored report and the count are
    // already reset for the next series.
    QCOMPARE(outcome.resultsText.value().count(Header), 10);
    QVERIFY(m_work.reportTexts[1].isEmpty());
    QCOMPARE(m_work.comparisonCount, 0);
    // The chart outlasts the report: its ten points stay until a new series is opened.
    QCOMPARE(m_chart.chartPointCount, 10);
    QCOMPARE(m_work.chartTable.at(10, 1), Money::fromDouble(100 * (std::pow(2.0, 0.2) - 1)));

    setFigures(10000, 20000, 5);
    outcome = calculate();

    QCOMPARE(outcome.resultsText.value().count(Header), 1);
    QCOMPARE(m_chart.chartPointCount, 1);
    QCOMPARE(m_work.chartTable.at(1, 1).raw(), 148698);
    // Row 2 is zero again, so opening a series clears the old rates and does not just overwrite
    // row 1.
    QCOMPARE(m_work.chartTable.at(2, 1), Money());
}

void TestCompoundGain::refusalAtTheTenthAlsoEndsTheSeries() {
    for (int i = 1; i <= 9; ++i) {
        calculate();
    }
    setFigures(10000, 20000, 0);

    const CalculationOutcome outcome = calculate();

    // The refusal is announced first, then the end of the series: a refused comparison fills the
    // tenth place just as a valid one does.
    QCOMPARE(numbersOf(outcome.messages), (std::vector<int>{18, 8}));
    QVERIFY(m_work.reportTexts[1].isEmpty());
    QCOMPARE(m_work.comparisonCount, 0);
}

void TestCompoundGain::calculateAfterHelpStartsANewReport() {
    calculate();
    calculate();
    showCompoundGainHelp(m_work, "$");
    // Showing the help leaves the count alone. It is the next calculation that starts afresh,
    // which brings the count to 1 and not to 3.
    QCOMPARE(m_work.comparisonCount, 2);

    const CalculationOutcome outcome = calculate();

    QCOMPARE(outcome.resultsText.value().count(Header), 1);
    QVERIFY(!outcome.resultsText.value().contains("Example"));
    QCOMPARE(m_work.helpShown, HelpShown::No);
    QCOMPARE(m_work.comparisonCount, 1);
    QCOMPARE(m_chart.chartPointCount, 1);
}

void TestCompoundGain::overflowEscapes() {
    // A rate of 10^16 per cent a year does not fit the chart's Money.
    setFigures(0.01, 1e14, 1);
    // Cost and value get through setFigures() outside the check, so the exception has to come from
    // the calculation. It is not turned into a message in the outcome.
    QVERIFY_THROWS_EXCEPTION(OverflowError, calculate());
}

QTEST_GUILESS_MAIN(TestCompoundGain)
#include "tst_compound_gain.moc"
