#include <QTest>
#include <stdexcept>

#include "../support/report_lines.h"
#include "calc/capital_required.h"
#include "core/number_patterns.h"

namespace {

// As wide as a table line: 3 characters for the year and three columns of 14 make 45.
const QString Underline = QString(45, u'_');
const QString Heading = "Year     Invested    Int/Growth         Value";

// The boxes as they show 100,000.00, 15 % and 2 years.
const CapitalRequiredBoxes TwoYearBoxes = {"  $100,000.00", " 15.00%", "  2"};

// The figures as numbers, with the rate in per cent: 15 means 15 %, not 0.15.
struct Figures {
    CapitalTarget target;
    double amount, rate, years;
};

}  // namespace

// Lets a data column hold a Figures and QFETCH take it out again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Figures)

class TestCapitalRequired : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void reportOfTwoYears();
    void incomeReportNamesTheIncome();
    void savingAndTotals_data();
    void savingAndTotals();
    void shownInterestIsRoundedToCents();
    void fortyYears();
    void zeroTargetGivesATableOfZeros();
    void zeroRateOrYearsIsAFailure_data();
    void zeroRateOrYearsIsAFailure();
    void overflowEscapes();
    void calculateEndsTheHelp();
    void optionDefaults_data();
    void optionDefaults();
    void helpText_data();
    void helpText();

private:
    void setFigures(const Figures& figures);
    // The boxes default to those of two years even after setFigures() has stored other figures.
    // That does no harm in tests that look at the table and not at the head lines.
    CalculationOutcome calculate(const CapitalRequiredBoxes& boxes = TwoYearBoxes) {
        return calculateCapitalRequired(boxes, m_work, m_chart);
    }
    // The last element is empty because the report ends in a line break, so the totals line is
    // found at size() - 2.
    QStringList reportLines() const { return m_work.reportTexts[1].split(LineBreak); }

    WorkWindowState m_work;
    ChartHandOver m_chart;
};

// QTest calls this before each test function and again before each data row, so a report, work
// table or help flag left by one row can't reach the next.
void TestCapitalRequired::init() {
    m_work = WorkWindowState();
    m_chart = ChartHandOver();
    setFigures({CapitalTarget::Capital, 100000, 15, 2});
}

// The calculation expects amount, rate and years in slots 1 to 3, in this order. calcOption tells
// it whether the amount is the capital itself or a yearly income.
void TestCapitalRequired::setFigures(const Figures& figures) {
    m_work.calcOption = std::int16_t(figures.target);
    m_work.inputStore[1] = Money::fromDouble(figures.amount);
    m_work.inputStore[2] = Money::fromDouble(figures.rate);
    m_work.inputStore[3] = Money::fromDouble(figures.years);
}

void TestCapitalRequired::reportOfTwoYears() {
    m_work.reportTexts[1] = "earlier report";

    const CalculationOutcome outcome = calculate();

    // Saving 100,000 / (2.15 x 1.15) = 40,444.89; year 2 earns (46,511.63 + 40,444.89) x 15 %.
    const QString expected = crlfJoined({
        "Amount of capital required:  $100,000.00",
        "Annual interest/growth rate:       15.00%",
        "Number of years:                       2",
        "",
        Heading,
        Underline,
        "  1     40,444.89      6,066.73     46,511.63",
        "  2     40,444.89     13,043.48    100,000.00",
        Underline,
        "Tot     80,889.79     19,110.21    100,000.00",
    });
    QCOMPARE(m_work.reportTexts[1], expected);
    QCOMPARE(outcome.resultsText, std::optional<QString>(expected));
    QVERIFY(outcome.messages.empty());
    QCOMPARE(m_chart.chartSource, 3);
    QCOMPARE(m_chart.chartPointCount, 2);
    QCOMPARE(m_chart.chartCaption, "Growth in capital required over ");
    QCOMPARE(m_work.workTable.at(1, 1), Money::fromInteger(1));
    QCOMPARE(m_work.workTable.at(2, 4), Money::fromInteger(100000));
    QCOMPARE(m_work.workTable.at(3, 1), Money::fromInteger(3));
}

void TestCapitalRequired::incomeReportNamesTheIncome() {
    setFigures({CapitalTarget::Income, 40000, 20, 25});

    calculate({"   $40,000.00", " 20.00%", " 25"});

    const QStringList lines = reportLines();
    QCOMPARE(lines.first(), "Annual income required:       $40,000.00");
    // The totals end in the capital behind the income, not in the 40,000.00 that the first line
    // names.
    QCOMPARE(lines.at(lines.size() - 2), "Tot      8,828.04    191,171.96    200,000.00");
}

void TestCapitalRequired::savingAndTotals_data() {
    QTest::addColumn<Figures>("figures");
    QTest::addColumn<QString>("firstYear");
    QTest::addColumn<QString>("totals");
    // A year's saving earns interest in the year it is paid in: 408.64 at 15 % gives 61.30, and
    // the two together are the 469.94 at the end of year 1.
    QTest::newRow("defaults") << Figures{CapitalTarget::Capital, 100000, 15, 25}
                              << "  1        408.64         61.30        469.94"
                              << "Tot     10,216.09     89,783.91    100,000.00";
    // The income of 40,000.00 at 20 % needs a capital of 200,000.00.
    QTest::newRow("income") << Figures{CapitalTarget::Income, 40000, 20, 25}
                            << "  1        353.12         70.62        423.75"
                            << "Tot      8,828.04    191,171.96    200,000.00";
    QTest::newRow("help example") << Figures{CapitalTarget::Capital, 100000, 20, 25}
                                  << "  1        176.56         35.31        211.87"
                                  << "Tot      4,414.02     95,585.98    100,000.00";
    // The saving is 100,000 / 1.15 = 86,956.52. With a single year the year line and the totals
    // hold the same amounts.
    QTest::newRow("one year") << Figures{CapitalTarget::Capital, 100000, 15, 1}
                              << "  1     86,956.52     13,043.48    100,000.00"
                              << "Tot     86,956.52     13,043.48    100,000.00";
}

void TestCapitalRequired::savingAndTotals() {
    QFETCH(Figures, figures);
    QFETCH(QString, firstYear);
    QFETCH(QString, totals);
    setFigures(figures);

    // The boxes passed here still say 2 years while the store may say 25. The table follows the
    // store, as the line count below confirms.
    calculate();

    const QStringList lines = reportLines();
    const int years = int(figures.years);
    // Six head lines (three inputs, a blank, heading and underline), one line a year, underline
    // and totals, and the empty element behind the final break. For 25 years that makes 34.
    QCOMPARE(lines.size(), 6 + years + 2 + 1);
    QCOMPARE(lines.at(6), firstYear);
    QCOMPARE(lines.at(lines.size() - 2), totals);
    // The last year reaches the target, as the totals do.
    QCOMPARE(lines.at(5 + years).right(14), totals.right(14));
    QCOMPARE(m_chart.chartPointCount, years);
}

void TestCapitalRequired::shownInterestIsRoundedToCents() {
    setFigures({CapitalTarget::Capital, 100000, 15, 25});

    calculate();

    // Year 1 shows P x i as it is; later years the amount rounded to cents, while the value and
    // the totals go on with the unrounded interest.
    QCOMPARE(m_work.workTable.at(1, 3), Money::fromRaw(612966));
    // Whole cents are multiples of 100 in raw units. Year 1 is left out because its interest is
    // stored unrounded.
    for (int year = 2; year <= 25; ++year) {
        QCOMPARE(m_work.workTable.at(year, 3).raw() % 100, 0);
    }
    QCOMPARE(m_work.workTable.at(25, 3), Money::fromDouble(13043.48));
    // Row 26 holds the totals. Adding up the interest column would give a raw value ending in 66,
    // from year 1 plus 24 amounts in whole cents. The ending 80 shows that the unrounded interest
    // was summed.
    QCOMPARE(m_work.workTable.at(26, 3), Money::fromRaw(897839080));
}

void TestCapitalRequired::fortyYears() {
    setFigures({CapitalTarget::Capital, 1000000, 15, 40});

    calculate();

    const QStringList lines = reportLines();
    QCOMPARE(lines.size(), 6 + 40 + 2 + 1);
    for (int year = 1; year <= 40; ++year) {
        // A value of a million must still fit its column of 14, or the lines would grow past the
        // underline.
        QCOMPARE(lines.at(5 + year).size(), 45);
        QCOMPARE(lines.at(5 + year).left(3), RSetField(QString::number(year), 3));
        QCOMPARE(m_work.workTable.at(year, 1), Money::fromInteger(year));
    }
    // Year 1 is at index 6, so year 40 is at 45.
    QCOMPARE(lines.at(45).right(14), "  1,000,000.00");
    QCOMPARE(m_work.workTable.at(41, 4), Money::fromInteger(1000000));
    QCOMPARE(m_chart.chartPointCount, 40);
}

void TestCapitalRequired::zeroTargetGivesATableOfZeros() {
    // A target of zero is valid, unlike a zero rate or zero years: it gives a complete table, in
    // which zero prints as .00 without a leading digit.
    setFigures({CapitalTarget::Capital, 0, 15, 2});

    calculate();

    QCOMPARE(reportLines().mid(6), (QStringList{
                                       "  1           .00           .00           .00",
                                       "  2           .00           .00           .00",
                                       Underline,
                                       "Tot           .00           .00           .00",
                                       "",
                                   }));
}

void TestCapitalRequired::zeroRateOrYearsIsAFailure_data() {
    QTest::addColumn<Figures>("figures");
    QTest::newRow("rate 0") << Figures{CapitalTarget::Capital, 100000, 0, 25};
    QTest::newRow("income at rate 0") << Figures{CapitalTarget::Income, 40000, 0, 25};
    QTest::newRow("years 0") << Figures{CapitalTarget::Capital, 100000, 15, 0};
    QTest::newRow("income over 0 years") << Figures{CapitalTarget::Income, 40000, 15, 0};
    // A zero target does not rescue zero years; the division of nothing by nothing fails as well.
    QTest::newRow("nothing over 0 years") << Figures{CapitalTarget::Capital, 0, 15, 0};
}

void TestCapitalRequired::zeroRateOrYearsIsAFailure() {
    QFETCH(Figures, figures);
    setFigures(figures);
    // The failure leaves the calculation as an exception and not as a message in the outcome. On
    // the tab the user sees it as message 3.
    QVERIFY_THROWS_EXCEPTION(std::domain_error, calculate());
}

void TestCapitalRequired::overflowEscapes() {
    // A rate so high that the saving's growth factor leaves the double range has no saving;
    // an income at a tiny rate needs a capital beyond Money's range.
    setFigures({CapitalTarget::Capital, 100000, 900000000000000, 40});
    // The rate becomes 9 x 10^12 as a factor. Its 40th power is about 10^518, while a double ends
    // near 1.8 x 10^308.
    QVERIFY_THROWS_EXCEPTION(OverflowError, calculate());
    setFigures({CapitalTarget::Income, 900000000000000, 0.01, 40});
    // The capital would be 900,000,000,000,000 / 0.0001 = 9 x 10^18. setFigures() stands outside
    // the check, so the income itself has to fit Money and the overflow has to come from the
    // calculation.
    QVERIFY_THROWS_EXCEPTION(OverflowError, calculate());
}

void TestCapitalRequired::calculateEndsTheHelp() {
    // The help goes into the same reportTexts[1] that the calculation writes, so the test can see
    // one replace the other.
    showCapitalRequiredHelp(m_work, CapitalTarget::Capital, "$");

    calculate();

    QCOMPARE(m_work.helpShown, HelpShown::No);
    QCOMPARE(reportLines().count(Heading), 1);
    QVERIFY(!m_work.reportTexts[1].contains("Option"));
}

void TestCapitalRequired::optionDefaults_data() {
    QTest::addColumn<CapitalTarget>("target");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("amount");
    QTest::newRow("capital") << CapitalTarget::Capital << "Amount of capital required $" << 100000;
    QTest::newRow("income") << CapitalTarget::Income << "Annual income required $" << 40000;
}

void TestCapitalRequired::optionDefaults() {
    QFETCH(CapitalTarget, target);
    QFETCH(QString, label);
    QFETCH(int, amount);
    const CapitalRequiredDefaults defaults = capitalRequiredDefaults(target);
    QCOMPARE(defaults.targetLabel, label);
    QCOMPARE(defaults.target, Money::fromInteger(amount));
    // Rate and years are the same for both options; the label and the amount are what the option
    // changes.
    QCOMPARE(defaults.rate, Money::fromInteger(15));
    QCOMPARE(defaults.years, Money::fromInteger(25));
}

void TestCapitalRequired::helpText_data() {
    QTest::addColumn<CapitalTarget>("target");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QStringList>("lines");
    const QStringList capital = {"    Amount of Capital Required Option",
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
                                 "annually at 20% interest/growth rate to"};
    // Of the two closing empty strings, one is a blank line at the end of the capital help and the
    // other is the element behind the final break. The income help has no such blank line.
    QTest::newRow("capital") << CapitalTarget::Capital << "$"
                             << capital + QStringList{"build your capital to $100,000.00.", "", ""};
    QTest::newRow("capital in euros")
        << CapitalTarget::Capital << "€"
        << capital + QStringList{"build your capital to €100,000.00.", "", ""};
    QTest::newRow("income") << CapitalTarget::Income << "€"
                            << QStringList{"    Annual Income Required Option",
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
                                           ""};
}

void TestCapitalRequired::helpText() {
    QFETCH(CapitalTarget, target);
    QFETCH(QString, symbol);
    QFETCH(QStringList, lines);

    showCapitalRequiredHelp(m_work, target, symbol);

    QCOMPARE(m_work.helpShown, HelpShown::Yes);
    QCOMPARE(reportLines(), lines);
}

// A core application without a display is enough, as no widget is created. The moc output is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCapitalRequired)
#include "tst_capital_required.moc"
