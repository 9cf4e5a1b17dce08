#include <QTest>

#include "../support/report_lines.h"
#include "calc/pension_growth.h"
#include "core/number_patterns.h"

namespace {

const QString Underline = QString(59, u'_');
// Heading, Underline and a year line are all 59 characters wide: 3 for the year, then four columns
// of 14. A changed width has to change in all three.
const QString Heading = "Year    Salary    Contributions    Int/Growth         Value";

// The boxes as they show the defaults with 2 years to retirement.
const PensionGrowthBoxes TwoYearBoxes = {"         $.00", "   $40,000.00", "  4.00%", "  4.00%",
                                         "  4.00%",       " 10.00%",       "   .00%", "  2"};

// Eleven lines, so year 1 stands at index 11 of the split report. calculate() passes the two-year
// boxes whatever the figures are, which keeps this offset right for a 40-year run too.
const QStringList TwoYearHeaderLines = {
    "Current balance in account:           $.00",
    "My current annual salary:       $40,000.00",
    "My annual contribution rate:          4.00%",
    "Company annual contribution rate:     4.00%",
    "Estimated annual salary increase:     4.00%",
    "Annual interest/growth rate:         10.00%",
    "Estimated annual inflation rate:       .00%",
    "Number of years to retirement:            2",
    "",
    Heading,
    Underline,
};

// The fields follow inputStore entries 1 to 8. As they are all doubles, a swapped pair in a brace
// list would still compile. Rates are in percent: 4 means 4 %.
struct Figures {
    double balance, salary, ownRate, companyRate, salaryIncrease, growth, inflation, years;
};

const Figures Defaults = {0, 40000, 4, 4, 4, 10, 0, 25};

}  // namespace

// Lets the data tables hold a Figures. The macro specialises a Qt template, so it has to stay
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Figures)

class TestPensionGrowth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void reportOfTwoYears();
    void yearLines_data();
    void yearLines();
    void totalsLine_data();
    void totalsLine();
    void yearsZeroStillComputesOneYear();
    void fortyYears();
    void growthRateIsASinglePrecisionFloat();
    void everyCalculateStartsAgain();
    void helpText();
    void overflowEscapes();

private:
    void setFigures(const Figures& figures);
    CalculationOutcome calculate() { return calculatePensionGrowth(TwoYearBoxes, m_work, m_chart); }
    QStringList reportLines() const { return m_work.reportTexts[1].split(LineBreak); }

    WorkWindowState m_work;
    ChartHandOver m_chart;
};

// Qt Test calls this before each test function and before each data row, so no report or chart
// data carries over.
void TestPensionGrowth::init() {
    m_work = WorkWindowState();
    m_chart = ChartHandOver();
    setFigures(Defaults);
}

void TestPensionGrowth::setFigures(const Figures& figures) {
    m_work.inputStore[1] = Money::fromDouble(figures.balance);
    m_work.inputStore[2] = Money::fromDouble(figures.salary);
    m_work.inputStore[3] = Money::fromDouble(figures.ownRate);
    m_work.inputStore[4] = Money::fromDouble(figures.companyRate);
    m_work.inputStore[5] = Money::fromDouble(figures.salaryIncrease);
    m_work.inputStore[6] = Money::fromDouble(figures.growth);
    m_work.inputStore[7] = Money::fromDouble(figures.inflation);
    m_work.inputStore[8] = Money::fromDouble(figures.years);
}

void TestPensionGrowth::reportOfTwoYears() {
    m_work.inputStore[8] = Money::fromInteger(2);

    const CalculationOutcome outcome = calculate();

    const QString report = crlfJoined(
        TwoYearHeaderLines + QStringList{
                                 "  1     40,000.00      3,200.00        320.00      3,520.00",
                                 "  2     41,600.00      3,328.00        684.80      7,532.80",
                                 Underline,
                                 "Total:                 6,528.00      1,004.80      7,532.80",
                             });
    QCOMPARE(m_work.reportTexts[1], report);
    // Only the Results box points at the column beyond its edge.
    QCOMPARE(outcome.resultsText, std::optional<QString>(report + LineBreak +
                                                         "                            Hidden "
                                                         "column >"));
    QVERIFY(outcome.messages.empty());
    QCOMPARE(m_chart.chartSource, 4);
    QCOMPARE(m_chart.chartPointCount, 2);
    QCOMPARE(m_chart.chartCaption, " Pension growth over ");
    QCOMPARE(m_work.workTable.at(2, 4), Money::fromDouble(7532.80));
    QCOMPARE(m_work.workTable.at(2, 0), Money::fromInteger(41600));
}

void TestPensionGrowth::yearLines_data() {
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("line");
    QTest::newRow("defaults, year 1")
        << Defaults << 1 << "  1     40,000.00      3,200.00        320.00      3,520.00";
    QTest::newRow("defaults, year 2")
        << Defaults << 2 << "  2     41,600.00      3,328.00        684.80      7,532.80";
    // Without a salary increase every contribution is year 1's.
    QTest::newRow("no salary increase, year 3")
        << Figures{0, 40000, 4, 4, 0, 0, 0, 3} << 3
        << "  3     40,000.00      3,200.00           .00      9,600.00";
    // The contribution is added before growth: 10 % of 10,000 + 3,200 is 1,320.
    QTest::newRow("balance grows with the first contribution")
        << Figures{10000, 40000, 4, 4, 0, 10, 0, 2} << 1
        << "  1     40,000.00      3,200.00      1,320.00     14,520.00";
    // Growth makes 11,000, then 10 % inflation takes 1,100 of it. The growth column still shows
    // the 1,000 from before inflation.
    QTest::newRow("inflation off the grown value")
        << Figures{10000, 0, 4, 4, 4, 10, 10, 1} << 1
        << "  1           .00           .00      1,000.00      9,900.00";
}

void TestPensionGrowth::yearLines() {
    QFETCH(Figures, figures);
    QFETCH(int, year);
    QFETCH(QString, line);
    setFigures(figures);

    calculate();

    QCOMPARE(reportLines().at(TwoYearHeaderLines.size() + year - 1), line);
}

void TestPensionGrowth::totalsLine_data() {
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<QString>("totals");
    // The contributions include the current balance.
    QTest::newRow("balance and two contributions")
        << Figures{10000, 40000, 4, 4, 0, 10, 0, 2}
        << "Total:                16,400.00      3,092.00     19,492.00";
    // Nothing is earned, and inflation takes 500, then 475. The growth total is the final value
    // less the contributions, 9,025 - 10,000, so it can be negative.
    QTest::newRow("inflation above growth")
        << Figures{10000, 0, 4, 4, 4, 0, 5, 2}
        << "Total:                10,000.00       -975.00      9,025.00";
}

void TestPensionGrowth::totalsLine() {
    QFETCH(Figures, figures);
    QFETCH(QString, totals);
    setFigures(figures);

    calculate();

    const QStringList lines = reportLines();
    // Header, two years, underline and totals, then the empty entry after the last line break.
    // Data rows for this test therefore need 2 years.
    QCOMPARE(lines.size(), TwoYearHeaderLines.size() + 2 + 2 + 1);
    QCOMPARE(lines.at(lines.size() - 3), Underline);
    QCOMPARE(lines.at(lines.size() - 2), totals);
}

void TestPensionGrowth::yearsZeroStillComputesOneYear() {
    m_work.inputStore[8] = Money();

    calculate();

    QCOMPARE(reportLines().mid(TwoYearHeaderLines.size()),
             (QStringList{"  1     40,000.00      3,200.00        320.00      3,520.00", Underline,
                          "Total:                 3,200.00        320.00      3,520.00", ""}));
    // The row after the last year holds the totals, with the number of years in column 1. It says
    // 1 here, although the chart gets no points.
    QCOMPARE(m_work.workTable.at(2, 1), Money::fromInteger(1));
    QCOMPARE(m_chart.chartSource, 4);
    QCOMPARE(m_chart.chartPointCount, 0);
}

void TestPensionGrowth::fortyYears() {
    m_work.inputStore[8] = Money::fromInteger(40);

    calculate();

    const QStringList lines = reportLines();
    QCOMPARE(lines.size(), TwoYearHeaderLines.size() + 40 + 2 + 1);
    for (int year = 1; year <= 40; ++year) {
        const QString line = lines.at(TwoYearHeaderLines.size() + year - 1);
        QCOMPARE(line.size(), 59);
        QCOMPARE(line.left(3), RSetField(QString::number(year), 3));
        QCOMPARE(line.right(14),
                 RSetField(FormatPattern(m_work.workTable.at(year, 4), "#,###.00"), 14));
    }
    // The totals repeat the last year's value and count the contributions.
    QCOMPARE(lines.at(lines.size() - 2).right(14), lines.at(lines.size() - 4).right(14));
    QCOMPARE(m_work.workTable.at(41, 1), Money::fromInteger(40));
    // Contributions and growth in the totals row have to add up exactly to the last year's value.
    QCOMPARE(m_work.workTable.at(41, 2) + m_work.workTable.at(41, 3), m_work.workTable.at(40, 4));
    QCOMPARE(m_work.workTable.at(42, 4), Money());
    QCOMPARE(m_chart.chartPointCount, 40);
}

void TestPensionGrowth::growthRateIsASinglePrecisionFloat() {
    // 10 % as a 32-bit float is a little above 0.1, which shows on a large balance.
    setFigures({100000000, 0, 0, 0, 0, 10, 0, 1});

    calculate();

    // As a float, 10 % is about 0.1000000015, which yields 0.149 too much on 100,000,000 and
    // rounds to .15. The value fills its 14 characters, so it touches the growth column.
    QCOMPARE(reportLines().at(TwoYearHeaderLines.size()),
             "  1           .00           .00 10,000,000.15110,000,000.15");
}

void TestPensionGrowth::everyCalculateStartsAgain() {
    m_work.reportTexts = {"a", "earlier report", "printed instead", "d"};
    // Row 30 lies far beyond the rows of a two-year run, so it becomes empty only if the whole
    // table is reset.
    m_work.workTable.at(30, 4) = Money::fromInteger(1);
    m_work.inputStore[8] = Money::fromInteger(2);

    calculate();
    calculate();

    QCOMPARE(reportLines().count(Heading), 1);
    QVERIFY(m_work.reportTexts[0].isEmpty());
    QVERIFY(m_work.reportTexts[2].isEmpty());
    QCOMPARE(m_work.workTable.at(30, 4), Money());
}

void TestPensionGrowth::helpText() {
    showPensionGrowthHelp(m_work);

    const QStringList lines = reportLines();
    QCOMPARE(m_work.helpShown, HelpShown::Yes);
    // The help takes the place of the report in reportTexts[1]: 25 lines and the empty entry after
    // the last line break.
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.first(), "To view the hidden Value column on the");
    QCOMPARE(lines.at(24), "In USA also use for 401(k) investment plan.");
    QVERIFY(lines.last().isEmpty());
}

void TestPensionGrowth::overflowEscapes() {
    // Growth of 99.99 % nearly doubles the balance in a year. setFigures stands outside the check,
    // so the input itself must still fit into Money and the exception has to come from the
    // calculation.
    setFigures({900000000000000, 0, 0, 0, 0, 99.99, 0, 40});
    QVERIFY_THROWS_EXCEPTION(OverflowError, calculate());
}

QTEST_GUILESS_MAIN(TestPensionGrowth)
#include "tst_pension_growth.moc"
