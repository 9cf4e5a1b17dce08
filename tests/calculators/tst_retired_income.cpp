#include <QTest>
#include <cmath>

#include "../support/message_numbers.h"
#include "../support/report_lines.h"
#include "calc/retired_income.h"
#include "core/number_patterns.h"

namespace {

const QString Heading = "Year   Int/Growth   Annual Income       Value";
// 45 characters is the width of a report row: 3 for the year and 14 for each of the three amounts.
// yearLines() and totalsLine() look for exactly this line; if the width differs, indexOf() gives
// -1 and they cut out the wrong lines.
const QString Underline = QString(45, u'_');

// InputStore 1..4 under the chosen withdrawal.
struct Figures {
    // Decides what the last two figures mean. Under AnnualPercentage they are a percentage of the
    // value and a number of years; under FixedMonthlyAmount they are an amount per month and a
    // yearly increase in percent.
    Withdrawal withdrawal;
    double startingValue, growthRate, withdrawalFigure, last;
};

const Figures PercentageDefaults = {Withdrawal::AnnualPercentage, 500000, 10, 8, 20};
const Figures PercentageHelpExample = {Withdrawal::AnnualPercentage, 100000, 20, 15, 25};
const Figures FixedDefaults = {Withdrawal::FixedMonthlyAmount, 100000, 10, 1000, 0};

// The amount of a report column, commas dropped.
double amountOf(const QString& column) {
    // remove() edits its string in place, so it works on a copy of the const argument.
    return ReadNumber(QString(column).remove(u','));
}

}  // namespace

// These declarations let test data columns and QFETCH carry the types through QVariant. The macro
// has to stand at global scope, which is why it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Figures)
Q_DECLARE_METATYPE(Withdrawal)
Q_DECLARE_METATYPE(RetiredIncomeBoxes)

class TestRetiredIncome : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void choosingAnOptionSetsItsDefaults_data();
    void choosingAnOptionSetsItsDefaults();
    void wholeReport_data();
    void wholeReport();
    void drawDownRows_data();
    void drawDownRows();
    void totalsAreTheColumnSums_data();
    void totalsAreTheColumnSums();
    void fixedAmountWithdrawsTheSavingsAndTheirGrowth_data();
    void fixedAmountWithdrawsTheSavingsAndTheirGrowth();
    void yearlyIncreaseRaisesTheIncome();
    void growthAboveTheWithdrawalStopsAfterFortyYears();
    void chartHandOver_data();
    void chartHandOver();
    void withdrawalAboveTheSavingsIsRefused_data();
    void withdrawalAboveTheSavingsIsRefused();
    void failuresEscape_data();
    void failuresEscape();
    void helpExamplesAreWhatTheCalculationGives_data();
    void helpExamplesAreWhatTheCalculationGives();
    void helpShowsTheCurrencySymbol();

private:
    void setFigures(const Figures& figures);
    // The boxes hold the input texts that the top lines of the report repeat. The numbers come
    // from m_work, so tests that look only at rows, totals or the table can leave the boxes at
    // their default.
    CalculationOutcome calculate(const RetiredIncomeBoxes& boxes = {});
    // Slot 1 holds either the calculated report or the help text, whichever was written last. The
    // list is a fresh one, so it stays valid after a later calculation replaces the text.
    QStringList reportLines() const { return m_work.reportTexts[1].split(LineBreak); }
    // The year lines of the report, between the two underlines.
    QStringList yearLines() const;
    QString totalsLine() const;

    WorkWindowState m_work;
    ChartHandOver m_chart;
};

void TestRetiredIncome::init() {
    // Qt Test calls init() before each test function and again before each data row, so no report,
    // table or chart figure carries over. Tests that need earlier state have to create it
    // themselves.
    m_work = WorkWindowState();
    m_chart = ChartHandOver();
}

void TestRetiredIncome::setFigures(const Figures& figures) {
    // The option is stored as a 16-bit number, not as the enum. It must be set together with the
    // four figures, because it decides how slots 3 and 4 are read.
    m_work.calcOption = static_cast<std::int16_t>(figures.withdrawal);
    m_work.inputStore[1] = Money::fromDouble(figures.startingValue);
    m_work.inputStore[2] = Money::fromDouble(figures.growthRate);
    m_work.inputStore[3] = Money::fromDouble(figures.withdrawalFigure);
    m_work.inputStore[4] = Money::fromDouble(figures.last);
}

CalculationOutcome TestRetiredIncome::calculate(const RetiredIncomeBoxes& boxes) {
    // The outcome carries messages and the results text; the table, the stored report and the
    // chart figures are left in the two members.
    return calculateRetiredIncome(boxes, m_work, m_chart);
}

QStringList TestRetiredIncome::yearLines() const {
    const QStringList lines = reportLines();
    // In a report with underlines at indexes 6 and 9, first is 7 and the length is 9 - 7 = 2,
    // which gives the two year lines. With no years the underlines are adjacent, the length is 0
    // and the list is empty.
    const qsizetype first = lines.indexOf(Underline) + 1;
    return lines.mid(first, lines.lastIndexOf(Underline) - first);
}

QString TestRetiredIncome::totalsLine() const {
    const QStringList lines = reportLines();
    // Searching from the end finds the lower underline even when there are no year lines between
    // the two.
    return lines.at(lines.lastIndexOf(Underline) + 1);
}

void TestRetiredIncome::choosingAnOptionSetsItsDefaults_data() {
    QTest::addColumn<Withdrawal>("withdrawal");
    QTest::addColumn<Figures>("defaults");
    QTest::addColumn<QString>("withdrawalCaption");
    QTest::addColumn<QString>("lastCaption");
    QTest::addColumn<QString>("withdrawalText");
    QTest::addColumn<QString>("lastText");
    // The last figure changes its unit with the option, years here and a percentage in the next
    // row, so its caption and its format have to change along with its value.
    QTest::newRow("annual percentage")
        << Withdrawal::AnnualPercentage << PercentageDefaults << "Annual income withdrawn as a (%)"
        << "Time in years"
        << "  8.00%"
        << "    20";
    QTest::newRow("fixed monthly amount")
        << Withdrawal::FixedMonthlyAmount << FixedDefaults << "Monthly amount of cash withdrawn"
        << "Increase annual income by %"
        << "  $1,000.00"
        << "   .00%";
}

void TestRetiredIncome::choosingAnOptionSetsItsDefaults() {
    QFETCH(Withdrawal, withdrawal);
    QFETCH(Figures, defaults);
    QFETCH(QString, withdrawalCaption);
    QFETCH(QString, lastCaption);
    QFETCH(QString, withdrawalText);
    QFETCH(QString, lastText);
    // These values are set beforehand to tell a write from no change: the option and the edited
    // flag must be replaced, while slot 5 lies beyond the four figures and must keep its 5.
    m_work.calcOption = 7;
    m_work.inputStore[5] = Money::fromInteger(5);
    InputBoxState inputBox;
    inputBox.editedFlag = 1;

    chooseWithdrawal(withdrawal, m_work, inputBox);

    // Comparing the whole vector also pins its size of nine and shows that slots 0 and 6 to 8 are
    // left at their default.
    const std::vector<Money> expected = {
        Money(),
        Money::fromDouble(defaults.startingValue),
        Money::fromDouble(defaults.growthRate),
        Money::fromDouble(defaults.withdrawalFigure),
        Money::fromDouble(defaults.last),
        Money::fromInteger(5),
        Money(),
        Money(),
        Money(),
    };
    QCOMPARE(m_work.inputStore, expected);
    QCOMPARE(m_work.calcOption, static_cast<std::int16_t>(withdrawal));
    QCOMPARE(inputBox.editedFlag, 0);

    const WithdrawalSetUp& setUp = withdrawalSetUp(withdrawal);
    QCOMPARE(setUp.withdrawalCaption, withdrawalCaption);
    QCOMPARE(setUp.lastCaption, lastCaption);
    // The stored values are formatted, not the expected ones, so this checks that each default and
    // the format chosen for it fit together.
    QCOMPARE(formatBoxText(setUp.withdrawalFormat, m_work.inputStore[3], "$"), withdrawalText);
    QCOMPARE(formatBoxText(setUp.lastFormat, m_work.inputStore[4], "$"), lastText);
    QCOMPARE(formatBoxText(StartingValueFormat, m_work.inputStore[1], "$"),
             withdrawal == Withdrawal::AnnualPercentage ? "  $500,000.00" : "  $100,000.00");
    QCOMPARE(formatBoxText(GrowthRateFormat, m_work.inputStore[2], "$"), " 10.00%");
}

void TestRetiredIncome::wholeReport_data() {
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<RetiredIncomeBoxes>("boxes");
    // Growth is 0 in these rows, so the figures can be worked out by hand. With the 10 % increase,
    // 36,000 less 12 x 1,000 leaves 24,000, and less 12 x 1,100 leaves 10,800. The third year
    // would need 12 x 1,210 = 14,520, more than is left.
    QTest::addColumn<QStringList>("expected");
    // A tenth drawn each year from savings that do not grow.
    QTest::newRow("annual percentage, no growth")
        << Figures{Withdrawal::AnnualPercentage, 100000, 0, 10, 2}
        << RetiredIncomeBoxes{"  $100,000.00", "   .00%", " 10.00%", "     2"}
        << QStringList{"Starting value of investments:   $100,000.00",
                       "Annual interest/growth rate:             .00%",
                       "Annual income withdrawn as a (%):      10.00%",
                       "Time in years:                             2",
                       "",
                       Heading,
                       Underline,
                       "  1           .00     10,000.00     90,000.00",
                       "  2           .00      9,000.00     81,000.00",
                       Underline,
                       "Tot           .00     19,000.00     81,000.00"};
    // Two years' withdrawals: the second year takes the last twelve months exactly.
    QTest::newRow("fixed amount, no growth")
        << Figures{Withdrawal::FixedMonthlyAmount, 2400, 0, 100, 0}
        << RetiredIncomeBoxes{"    $2,400.00", "   .00%", "    $100.00", "   .00%"}
        << QStringList{"Starting value of investments:     $2,400.00",
                       "Annual interest/growth rate:             .00%",
                       "Monthly amount of cash withdrawn:    $100.00",
                       "Increase annual income by:               .00%",
                       "",
                       Heading,
                       Underline,
                       "  1           .00      1,200.00      1,200.00",
                       "  2           .00      1,200.00           .00",
                       Underline,
                       "Tot           .00      2,400.00           .00"};
    // The raised amount empties the savings in the third year: it takes the 10,800.00 left.
    QTest::newRow("fixed amount, yearly increase")
        << Figures{Withdrawal::FixedMonthlyAmount, 36000, 0, 1000, 10}
        << RetiredIncomeBoxes{"   $36,000.00", "   .00%", "  $1,000.00", " 10.00%"}
        << QStringList{"Starting value of investments:    $36,000.00",
                       "Annual interest/growth rate:             .00%",
                       "Monthly amount of cash withdrawn:  $1,000.00",
                       "Increase annual income by:             10.00%",
                       "",
                       Heading,
                       Underline,
                       "  1           .00     12,000.00     24,000.00",
                       "  2           .00     13,200.00     10,800.00",
                       "  3           .00     10,800.00           .00",
                       Underline,
                       "Tot           .00     36,000.00           .00"};
}

void TestRetiredIncome::wholeReport() {
    QFETCH(Figures, figures);
    QFETCH(RetiredIncomeBoxes, boxes);
    QFETCH(QStringList, expected);
    setFigures(figures);

    const CalculationOutcome outcome = calculate(boxes);

    QCOMPARE(m_work.reportTexts[1], crlfJoined(expected));
    QCOMPARE(outcome.resultsText, std::optional<QString>(crlfJoined(expected)));
    QVERIFY(outcome.messages.empty());
}

void TestRetiredIncome::drawDownRows_data() {
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<QStringList>("firstRows");
    QTest::addColumn<int>("years");
    // The income and value columns of the last year.
    QTest::addColumn<QString>("lastIncomeAndValue");
    // The totals line; empty where only the column sums are known (see totalsAreTheColumnSums).
    QTest::addColumn<QString>("totals");
    // Growth and withdrawal are both taken on the value at the start of the year: 10 % and 8 % of
    // 500,000 are 50,000 and 40,000, leaving 510,000. Year 2 works on that 510,000.
    QTest::newRow("annual percentage defaults")
        << PercentageDefaults
        << QStringList{"  1     50,000.00     40,000.00    510,000.00",
                       "  2     51,000.00     40,800.00    520,200.00"}
        << 20 << QString() << QString();
    QTest::newRow("annual percentage help example")
        << PercentageHelpExample
        << QStringList{"  1     20,000.00     15,000.00    105,000.00",
                       "  2     21,000.00     15,750.00    110,250.00",
                       "  3     22,050.00     16,537.50    115,762.50"}
        << 25 << QString() << QString();
    // Each year draws 8 % of what is left, so the income falls: 8 % of 460,000 is 36,800 and 8 %
    // of 423,200 is 33,856. With the first 40,000 that makes the total of 110,656.
    QTest::newRow("annual percentage, rate 0")
        << Figures{Withdrawal::AnnualPercentage, 500000, 0, 8, 3}
        << QStringList{"  1           .00     40,000.00    460,000.00",
                       "  2           .00     36,800.00    423,200.00",
                       "  3           .00     33,856.00    389,344.00"}
        << 3 << "     33,856.00    389,344.00"
        << "Tot           .00    110,656.00    389,344.00";
    // Nothing is drawn and nothing grows: the savings stay as they were.
    QTest::newRow("annual percentage, 0 years")
        << Figures{Withdrawal::AnnualPercentage, 500000, 10, 8, 0} << QStringList() << 0
        << QString() << "Tot           .00           .00    500,000.00";
    // The first year earns less than 10 % of 100,000 because growth is worked out month by month
    // while withdrawals lower the balance. Sixteen whole years draw 192,000 and the last 9,010.25,
    // together 201,010.25, which is the starting 100,000 plus the growth of 101,010.25.
    QTest::newRow("fixed amount defaults")
        << FixedDefaults << QStringList{"  1      9,459.47     12,000.00     97,459.47"} << 17
        << "      9,010.25           .00"
        << "Tot    101,010.25    201,010.25           .00";
    // Eight whole years, then the last four months take the rest.
    QTest::newRow("fixed amount, rate 0")
        << Figures{Withdrawal::FixedMonthlyAmount, 100000, 0, 1000, 0}
        << QStringList{"  1           .00     12,000.00     88,000.00",
                       "  2           .00     12,000.00     76,000.00"}
        << 9 << "      4,000.00           .00"
        << "Tot           .00    100,000.00           .00";
}

void TestRetiredIncome::drawDownRows() {
    QFETCH(Figures, figures);
    QFETCH(QStringList, firstRows);
    QFETCH(int, years);
    QFETCH(QString, lastIncomeAndValue);
    QFETCH(QString, totals);
    setFigures(figures);

    calculate();

    const QStringList rows = yearLines();
    // The row count is checked first: QCOMPARE leaves the function when it fails, so the rows.at()
    // calls below stay in range.
    QCOMPARE(rows.size(), years);
    QCOMPARE(rows.mid(0, firstRows.size()), firstRows);
    for (int year = 1; year <= years; ++year) {
        QCOMPARE(rows.at(year - 1).left(3), RSetField(QString::number(year), 3));
    }
    // An empty expectation skips the check. The row with 0 years relies on this, since last() must
    // not be called on an empty list.
    if (!lastIncomeAndValue.isEmpty()) {
        // 28 characters are the last two amount columns of 14 each.
        QCOMPARE(rows.last().right(28), lastIncomeAndValue);
    }
    if (!totals.isEmpty()) {
        QCOMPARE(totalsLine(), totals);
    }
    // The totals stand in the table row right after the last year, with the number of years in
    // column 1. With 0 years that is row 1.
    QCOMPARE(m_work.workTable.at(years + 1, 1), Money::fromInteger(years));
}

void TestRetiredIncome::totalsAreTheColumnSums_data() {
    QTest::addColumn<Figures>("figures");
    QTest::newRow("annual percentage defaults") << PercentageDefaults;
    QTest::newRow("annual percentage help example") << PercentageHelpExample;
    QTest::newRow("fixed amount defaults") << FixedDefaults;
    QTest::newRow("fixed amount, 3 % increase")
        << Figures{Withdrawal::FixedMonthlyAmount, 100000, 10, 1000, 3};
    // 1,200 a year is far below what 100,000 earns at 10 %, so this row covers the totals of a run
    // that ends with money still left.
    QTest::newRow("fixed amount, 40 years")
        << Figures{Withdrawal::FixedMonthlyAmount, 100000, 10, 100, 0};
}

void TestRetiredIncome::totalsAreTheColumnSums() {
    QFETCH(Figures, figures);
    setFigures(figures);

    calculate();

    const QStringList rows = yearLines();
    // Without this check an empty report would give sums of 0, and last() below would be called on
    // an empty list.
    QVERIFY(!rows.isEmpty());
    double growth = 0, income = 0;
    for (const QString& row : rows) {
        // A row holds the year at 0 to 2, growth at 3 to 16, income at 17 to 30 and the value at
        // 31 to 44. The commas have to be dropped before the texts can be added up as numbers.
        growth += amountOf(row.mid(3, 14));
        income += amountOf(row.mid(17, 14));
    }
    const QString totals = totalsLine();
    QCOMPARE(totals.left(3), "Tot");
    // Each column line is rounded to the cent on its own; the totals are of the unrounded figures.
    QVERIFY2(std::fabs(amountOf(totals.mid(3, 14)) - growth) <= 0.005 * (rows.size() + 1),
             qPrintable(totals));
    // Each rounding can be off by half a cent. The + 1 is for the totals line's own rounding, so
    // 20 year lines allow 0.105.
    QVERIFY2(std::fabs(amountOf(totals.mid(17, 14)) - income) <= 0.005 * (rows.size() + 1),
             qPrintable(totals));
    // The final value is the last year's.
    QCOMPARE(totals.right(14), rows.last().right(14));
}

void TestRetiredIncome::fixedAmountWithdrawsTheSavingsAndTheirGrowth_data() {
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<int>("years");
    QTest::newRow("defaults") << FixedDefaults << 17;
    QTest::newRow("3 % increase") << Figures{Withdrawal::FixedMonthlyAmount, 100000, 10, 1000, 3}
                                  << 13;
    // 10,800.00 left after two years lasts eight months of 1,210.00 and a part of the ninth.
    QTest::newRow("10 % increase, no growth")
        << Figures{Withdrawal::FixedMonthlyAmount, 36000, 0, 1000, 10} << 3;
    // 800.00 left after two years, less than one month of 1,210.00: the third year takes it.
    QTest::newRow("less than a month left")
        << Figures{Withdrawal::FixedMonthlyAmount, 26000, 0, 1000, 10} << 3;
}

void TestRetiredIncome::fixedAmountWithdrawsTheSavingsAndTheirGrowth() {
    QFETCH(Figures, figures);
    QFETCH(int, years);
    setFigures(figures);

    calculate();

    QCOMPARE(yearLines().size(), years);
    // What is drawn is what there was and what it earned, never more; no year ends below zero.
    const int totalsRow = years + 1;
    // The totals are read from the table, not from the report, because the report's cents are too
    // coarse for the comparison below.
    const Money growth = m_work.workTable.at(totalsRow, 2);
    const Money withdrawn = m_work.workTable.at(totalsRow, 3);
    // As nothing is left at the end, withdrawals less growth must equal the starting value. For
    // the defaults that is 201,010.25 - 101,010.25 = 100,000.
    const Money start = Money::fromDouble(figures.startingValue);
    // Within the rounding of each month's growth to Money.
    QVERIFY2(std::fabs((withdrawn - growth - start).toDouble()) < 0.01, qPrintable(totalsLine()));
    for (int year = 1; year <= years; ++year) {
        QVERIFY(m_work.workTable.at(year, 4) >= Money());
    }
    // The last withdrawal takes exactly what is left, so the closing value must be exactly zero,
    // with no tolerance. The totals row repeats it.
    QCOMPARE(m_work.workTable.at(years, 4), Money());
    QCOMPARE(m_work.workTable.at(totalsRow, 4), Money());
}

void TestRetiredIncome::yearlyIncreaseRaisesTheIncome() {
    setFigures({Withdrawal::FixedMonthlyAmount, 100000, 10, 1000, 3});

    calculate();

    const QStringList rows = yearLines();
    // The increase compounds once a year and applies from the second year: 12 x 1,000, then 12 x
    // 1,030 = 12,360, then 12 x 1,060.90 = 12,730.80.
    QCOMPARE(rows.at(0).mid(17, 14), "     12,000.00");
    QCOMPARE(rows.at(1).mid(17, 14), "     12,360.00");
    QCOMPARE(rows.at(2).mid(17, 14), "     12,730.80");
    // Every whole year draws 3 % more than the one before; only the last one is partial.
    for (int year = 2; year < rows.size(); ++year) {
        // Table rows count years from 1 while the list of report lines counts from 0, so year
        // stands at rows.at(year - 1). The loop stops before year reaches rows.size(), which
        // leaves out the partial last year.
        const double before = m_work.workTable.at(year - 1, 3).toDouble();
        const double now = m_work.workTable.at(year, 3).toDouble();
        QVERIFY2(std::fabs(now - before * 1.03) < 0.001, qPrintable(rows.at(year - 1)));
    }
    QCOMPARE(rows.last().right(14), "           .00");
}

void TestRetiredIncome::growthAboveTheWithdrawalStopsAfterFortyYears() {
    // 10 % on 100,000 earns far more than 100 a month.
    setFigures({Withdrawal::FixedMonthlyAmount, 100000, 10, 100, 0});

    calculate();

    const QStringList rows = yearLines();
    QCOMPARE(rows.size(), 40);
    QCOMPARE(rows.last().left(3), " 40");
    QCOMPARE(rows.last().mid(17, 14), "      1,200.00");
    // The value is still rising in the last year, so the run was ended by the limit of 40 years
    // and not by empty savings.
    QVERIFY(m_work.workTable.at(40, 4) > m_work.workTable.at(39, 4));
    QCOMPARE(m_work.workTable.at(41, 1), Money::fromInteger(40));
    // 40 years of 12 x 100 make 48,000 exactly. Row 41 is the totals row, and it repeats the
    // closing value of year 40.
    QCOMPARE(m_work.workTable.at(41, 3), Money::fromInteger(48000));
    QCOMPARE(m_work.workTable.at(41, 4), m_work.workTable.at(40, 4));
    // The totals row is not counted as a chart point.
    QCOMPARE(m_chart.chartPointCount, 40);
}

void TestRetiredIncome::chartHandOver_data() {
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("points");
    // The expected captions end with a space, which is part of the text that is compared.
    QTest::addColumn<QString>("caption");
    QTest::newRow("annual percentage")
        << PercentageDefaults << 11 << 20 << "Retirement ending balance over ";
    // A run of 0 years still sets the source and the caption; only the number of points is 0.
    QTest::newRow("annual percentage, 0 years")
        << Figures{Withdrawal::AnnualPercentage, 500000, 10, 8, 0} << 11 << 0
        << "Retirement ending balance over ";
    QTest::newRow("fixed amount") << FixedDefaults << 10 << 17
                                  << "Retirement beginning balance over ";
}

void TestRetiredIncome::chartHandOver() {
    QFETCH(Figures, figures);
    QFETCH(int, source);
    QFETCH(int, points);
    QFETCH(QString, caption);
    setFigures(figures);
    // Stands for a chart left by another calculation. Neither number is among the expected ones,
    // so a field that is not written shows up.
    m_chart.chartSource = 4;
    m_chart.chartPointCount = 33;

    calculate();

    QCOMPARE(m_chart.chartSource, source);
    QCOMPARE(m_chart.chartPointCount, points);
    QCOMPARE(m_chart.chartCaption, caption);
    // Column 4 holds each year's closing value, as the report shows it.
    const QStringList rows = yearLines();
    for (int year = 1; year <= points; ++year) {
        // The table value is unrounded, so it is formatted with two decimals and right-aligned in
        // 14 characters before it can match the report's last column. The pattern asks for no
        // digit before the point, so zero appears as .00.
        QCOMPARE(RSetField(FormatPattern(m_work.workTable.at(year, 4), "####,###.00"), 14),
                 rows.at(year - 1).right(14));
    }
}

void TestRetiredIncome::withdrawalAboveTheSavingsIsRefused_data() {
    QTest::addColumn<Figures>("figures");
    // 120,000 a year against 100,000.
    QTest::newRow("fixed amount above the savings")
        << Figures{Withdrawal::FixedMonthlyAmount, 100000, 10, 10000, 0};
    // Even 12 a year is more than savings of 0, so this is refused with a message and does not run
    // as an empty report.
    QTest::newRow("fixed amount from nothing")
        << Figures{Withdrawal::FixedMonthlyAmount, 0, 10, 1, 0};
    QTest::newRow("more than the whole value each year")
        << Figures{Withdrawal::AnnualPercentage, 100000, 10, 150, 20};
}

void TestRetiredIncome::withdrawalAboveTheSavingsIsRefused() {
    QFETCH(Figures, figures);
    // A successful run comes first, so that there is a report, a table and a chart for the refused
    // run to keep or clear. The percentage defaults run for 20 years, which makes row 20 the last
    // year.
    setFigures(PercentageDefaults);
    calculate();
    const QString earlier = m_work.reportTexts[1];
    const Money earlierValue = m_work.workTable.at(20, 4);
    setFigures(figures);

    const CalculationOutcome outcome = calculate();

    // Message 7 must be the only one, and no results text may come with it.
    QCOMPARE(numbersOf(outcome.messages), std::vector<int>{7});
    QVERIFY(!outcome.resultsText);
    // A refusal leaves the earlier report and table as they were.
    QCOMPARE(m_work.reportTexts[1], earlier);
    QCOMPARE(m_work.workTable.at(20, 4), earlierValue);
    // Unlike the report, the chart figures are cleared: source and point count go from 11 and 20
    // to 0.
    QCOMPARE(m_chart.chartSource, 0);
    QCOMPARE(m_chart.chartPointCount, 0);
}

void TestRetiredIncome::failuresEscape_data() {
    QTest::addColumn<Figures>("figures");
    // Nothing to draw from and nothing drawn: how many months the rest lasts divides by zero.
    QTest::newRow("starting value and monthly amount 0")
        << Figures{Withdrawal::FixedMonthlyAmount, 0, 10, 0, 0};
    // The starting value itself has to fit into Money, because setFigures() runs outside the
    // exception check. Growth of 99,999 % then makes it about a thousand times larger, which does
    // not fit.
    QTest::newRow("growth beyond Money, annual percentage")
        << Figures{Withdrawal::AnnualPercentage, 900e12, 99999, 8, 40};
    QTest::newRow("growth beyond Money, fixed amount")
        << Figures{Withdrawal::FixedMonthlyAmount, 900e12, 99999, 1000, 0};
}

void TestRetiredIncome::failuresEscape() {
    QFETCH(Figures, figures);
    setFigures(figures);

    // The division by zero and the overflow both arrive as OverflowError. The calculation lets it
    // through to its caller and does not turn it into a message.
    QVERIFY_THROWS_EXCEPTION(OverflowError, calculate());
}

void TestRetiredIncome::helpExamplesAreWhatTheCalculationGives_data() {
    QTest::addColumn<Withdrawal>("withdrawal");
    QTest::newRow("annual percentage") << Withdrawal::AnnualPercentage;
    QTest::newRow("fixed monthly amount") << Withdrawal::FixedMonthlyAmount;
}

void TestRetiredIncome::helpExamplesAreWhatTheCalculationGives() {
    QFETCH(Withdrawal, withdrawal);
    // The help must be shown and read before calculate(), which writes its report into the same
    // slot.
    showRetiredIncomeHelp(withdrawal, m_work, "$");
    QCOMPARE(m_work.helpShown, HelpShown::Yes);
    const QStringList help = reportLines();
    // The counts include the empty element after the final line break, so the texts have 28 and 37
    // lines.
    QCOMPARE(help.size(), withdrawal == Withdrawal::AnnualPercentage ? 29 : 38);
    QVERIFY(help.last().isEmpty());
    // The example's four figures stand on lines 5, 8, 11 and 14.
    setFigures({withdrawal, amountOf(help.at(4)), amountOf(help.at(7)), amountOf(help.at(10)),
                amountOf(help.at(13))});

    calculate();
    // Calculating also resets the help flag, since the report has taken the place of the help.
    QCOMPARE(m_work.helpShown, HelpShown::No);

    const QStringList rows = yearLines();
    if (withdrawal == Withdrawal::AnnualPercentage) {
        // 25 years, income and value both rising 5 % a year (to the cent each year drops).
        QCOMPARE(rows.size(), 25);
        // The income is a fixed share of the value, so both rise at the same pace: from 105,000 to
        // 110,250 is 5 %, and so is from 15,000 to 15,750.
        for (int year = 2; year <= 25; ++year) {
            // Column 3 is the income drawn and column 4 the closing value.
            for (const int column : {3, 4}) {
                const double before = m_work.workTable.at(year - 1, column).toDouble();
                const double now = m_work.workTable.at(year, column).toDouble();
                QVERIFY2(std::fabs(now - before * 1.05) < 0.01, qPrintable(rows.at(year - 1)));
            }
        }
    } else {
        // Drawing more than it earns, the capital is gone within the forty years.
        QCOMPARE(rows.size(), 17);
        QCOMPARE(rows.last().right(14), "           .00");
    }
}

void TestRetiredIncome::helpShowsTheCurrencySymbol() {
    // A symbol other than the dollar used in the other tests shows that the help text takes the
    // one passed in.
    showRetiredIncomeHelp(Withdrawal::AnnualPercentage, m_work, "€");

    QCOMPARE(reportLines().at(15), "Shows €100,000.00 amount invested on");
}

// Runs on a QCoreApplication without a GUI, so the code called here must not need widgets or a
// display. The .moc file is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestRetiredIncome)
#include "tst_retired_income.moc"
