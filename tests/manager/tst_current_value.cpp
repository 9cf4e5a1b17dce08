#include <QTest>

#include "../support/fund_fixtures.h"
#include "core/number_patterns.h"
#include "funds/current_value.h"
#include "state/program_state.h"

namespace {
using T = TransactionType;
using namespace FundValues;

// Each heading line and each row of figures is 85 characters wide. The report text is compared
// whole, so one blank more or less in a heading fails all the report rows.
const QStringList Headings = {
    "Fund      Number        Book     Current      Current       Gain/     Gain/      % 0f",
    "Name      Shares       Value       Price        Total       Loss$     Loss%     Total",
    QString(85, u'_'),
};
const QString Rule = QString(85, u'_');

// The last line is ended with a LineBreak too, because join() puts one only between lines and the
// report ends with one.
QString lines(const QStringList& lines) {
    return lines.join(LineBreak) + LineBreak;
}

// Rows are numbered by fund from 1 and the totals have a row of their own, so the table takes the
// full size the program uses, not the size of the test's fund list.
MoneyTable emptyTable() {
    return MoneyTable(ManagerState::FundValueRows, ManagerState::FundValueColumns);
}

Money money(double value) {
    return Money::fromDouble(value);
}

// A purchase of 100 shares at 10.00 with 50.00 fees: book value 1,050.00.
TransactionRecord hundredBought(int fund) {
    // After the date come price, shares and fees; a cash dividend may follow as a further amount.
    // Thus 10 * 100 + 50 gives the 1,050.00 that many expected values below build on.
    return enteredRecord(fund, T::Bought, QDate(2001, 1, 5), 10, 100, 50);
}
}  // namespace

class TestCurrentValue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gainPercentRules_data();
    void gainPercentRules();
    void totalGainPercentRules_data();
    void totalGainPercentRules();
    void percentBeyondMoneyRangeThrows();
    void shareOfTotalIsCut_data();
    void shareOfTotalIsCut();
    void firstEmptyFundInRowOrder();
    void reports_data();
    void reports();
    void fundValueTableAfterReport();
    void refusals_data();
    void refusals();
};

void TestCurrentValue::gainPercentRules_data() {
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("bookValue");
    QTest::addColumn<double>("nonSoldBookValue");
    QTest::addColumn<double>("percent");
    // The percent is kept to four decimals: 150 / 1050 * 100 = 14.28571..., stored as 14.2857.
    QTest::newRow("gain of a purchase") << 150.0 << 1050.0 << 1050.0 << 14.2857;
    QTest::newRow("loss of a purchase") << -50.0 << 1050.0 << 1050.0 << -4.7619;
    // Sales have brought in more than was paid, so the book value is -150. Dividing by it would
    // show a profit as -100 %; the book value without the sales, 1050, is the measure instead.
    QTest::newRow("sold at a profit: of the purchases") << 150.0 << -150.0 << 1050.0 << 14.2857;
    // With both measures at -100 there is no positive amount to fall back on, so the gain of 100
    // comes out as -100 %.
    QTest::newRow("cash dividend only") << 100.0 << -100.0 << -100.0 << -100.0;
    // When both measures are 0 there is nothing to divide by, and a fixed 100 % stands for the
    // result.
    QTest::newRow("cost nothing at all") << 250.0 << 0.0 << 0.0 << 100.0;
    // A zero book value alone does not give the fixed 100 %: the purchases of 200 are still a
    // measure, and 250 / 200 is 125 %.
    QTest::newRow("book value 0, purchases not") << 250.0 << 0.0 << 200.0 << 125.0;
    // This pair and the next fix the threshold. Below 0.005 the other measure is preferred, but
    // here it is 0, so the tiny book value is used after all: 1 / 0.0049 * 100 = 20408.1633.
    QTest::newRow("book value below 0.005, no purchases") << 1.0 << 0.0049 << 0.0 << 20408.1633;
    // Exactly 0.005 already counts as a usable book value: 1 / 0.005 * 100 = 20000. Dividing by
    // the other measure, 0.01, would give 10000.
    QTest::newRow("book value 0.005 is its own measure") << 1.0 << 0.005 << 0.01 << 20000.0;
    // Dividend shares add nothing to the book value, so the measure without sales is 0 and the
    // -250 from the sale is divided by: 250 / -250 is -100 %.
    QTest::newRow("dividend shares then all sold") << 250.0 << -250.0 << 0.0 << -100.0;
}

void TestCurrentValue::gainPercentRules() {
    QFETCH(double, gain);
    QFETCH(double, bookValue);
    QFETCH(double, nonSoldBookValue);
    QFETCH(double, percent);
    QCOMPARE(gainPercentOf(money(gain), money(bookValue), money(nonSoldBookValue)), money(percent));
}

void TestCurrentValue::totalGainPercentRules_data() {
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("bookValue");
    QTest::addColumn<double>("nonSoldBookValue");
    QTest::addColumn<double>("percent");
    QTest::newRow("gain of the purchases") << 150.0 << 1050.0 << 1050.0 << 14.2857;
    // Here the totals part from the single fund: a book value of exactly 0 gives 0 %, where
    // gainPercentOf gives 125 for the same three amounts.
    QTest::newRow("book values add up to 0") << 250.0 << 0.0 << 200.0 << 0.0;
    QTest::newRow("sold at a profit: of the purchases") << 150.0 << -150.0 << 1050.0 << 14.2857;
    QTest::newRow("nothing but sales: of the book value") << 250.0 << -250.0 << 0.0 << -100.0;
    // A book value that is small but not 0 is still divided by when the purchases are 0: 50 /
    // 0.004 * 100 = 1,250,000.
    QTest::newRow("below 0.005, nothing but sales") << 50.0 << 0.004 << 0.0 << 1250000.0;
}

void TestCurrentValue::totalGainPercentRules() {
    QFETCH(double, gain);
    QFETCH(double, bookValue);
    QFETCH(double, nonSoldBookValue);
    QFETCH(double, percent);
    QCOMPARE(totalGainPercentOf(money(gain), money(bookValue), money(nonSoldBookValue)),
             money(percent));
}

void TestCurrentValue::percentBeyondMoneyRangeThrows() {
    // The amounts themselves fit into Money, but the percent does not: 1e14 / 0.01 * 100 is 1e18.
    // Such a result must throw and must not wrap round to a plausible number.
    QVERIFY_THROWS_EXCEPTION(OverflowError, gainPercentOf(money(1e14), money(0.01), money(0.01)));
    // The empty third amount forces division by the book value, giving 1e14 / 0.0001 * 100 = 1e20.
    QVERIFY_THROWS_EXCEPTION(OverflowError,
                             totalGainPercentOf(money(1e14), money(0.0001), Money()));
}

void TestCurrentValue::shareOfTotalIsCut_data() {
    QTest::addColumn<double>("currentValue");
    QTest::addColumn<double>("totalCurrentValue");
    QTest::addColumn<double>("share");
    QTest::newRow("a third") << 1000.0 << 3000.0 << 33.33;
    // 66.666... is cut to 66.66, not rounded to 66.67, so the shares of a report may add up to
    // slightly less than 100.
    QTest::newRow("two thirds, cut") << 2000.0 << 3000.0 << 66.66;
    // Cutting makes binary fractions dangerous: 0.29 * 100 in double arithmetic is just below 29
    // and could be cut to 28.99. The exact quotient must survive.
    QTest::newRow("29 of 100, exactly") << 29.0 << 100.0 << 29.0;
    QTest::newRow("the whole") << 1000.0 << 1000.0 << 100.0;
    QTest::newRow("below a hundredth") << 0.0001 << 3.0 << 0.0;
    QTest::newRow("no value") << 0.0 << 1000.0 << 0.0;
    // A fund worth less than nothing has no share of a positive total: 0 is expected, not -50.
    QTest::newRow("a negative value") << -500.0 << 1000.0 << 0.0;
    // A total of 0 must be caught before the division.
    QTest::newRow("a total of 0") << 1000.0 << 0.0 << 0.0;
    // Only the negative value is turned into 0. A positive value over a negative total keeps its
    // sign: 1000 / -500 is -200 %.
    QTest::newRow("a negative total") << 1000.0 << -500.0 << -200.0;
    // Cutting goes towards the lower number, not towards zero: -33.333... becomes -33.34.
    QTest::newRow("a negative total, cut downwards") << 1000.0 << -3000.0 << -33.34;
}

void TestCurrentValue::shareOfTotalIsCut() {
    QFETCH(double, currentValue);
    QFETCH(double, totalCurrentValue);
    QFETCH(double, share);
    QCOMPARE(shareOfTotal(money(currentValue), money(totalCurrentValue)), money(share));
}

// The result is the lowest fund row without records, whatever order the records arrive in, and 0
// once each fund has at least one.
void TestCurrentValue::firstEmptyFundInRowOrder() {
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond", "Cash"});
    QVERIFY(database.addRecord(hundredBought(1)));
    QCOMPARE(firstEmptyFund(database), 2);
    QVERIFY(database.addRecord(hundredBought(3)));
    // Filling fund 3 changes nothing, as fund 2 is still the first gap.
    QCOMPARE(firstEmptyFund(database), 2);
    QVERIFY(database.addRecord(hundredBought(2)));
    QCOMPARE(firstEmptyFund(database), 0);
}

void TestCurrentValue::reports_data() {
    QTest::addColumn<QList<TransactionRecord>>("records");
    // The length of this list also decides how many funds the database gets, so a price of 0 has
    // to be written out for a fund that needs none.
    QTest::addColumn<QList<double>>("prices");  // one per fund
    QTest::addColumn<QStringList>("report");    // the lines after the headings
    const QDate later(2002, 2, 1);

    // Current value 100 * 12 = 1,200, gain 1,200 - 1,050 = 150, percent 150 / 1,050 = 14.29. The
    // two adjacent literals of a figure row form one string of 85 characters.
    QTest::newRow("bought 100 at 10.00, now 12.00")
        << QList<TransactionRecord>{hundredBought(1)} << QList<double>{12}
        << QStringList{
               "Alpha",
               "        100.0000    1,050.00       12.00     1,200.00      150.00    14.29%"
               "   100.00%",
               "",
               Rule,
               "Tot:    100.0000    1,050.00                 1,200.00      150.00    14.29%"
               "   100.00%",
           };
    // The sale brings 1,200, so the book value is 1,050 - 1,200 = -150 and the gain 0 + 150. No
    // shares remain, which makes a price of 0 acceptable. The fund's share is .00% because the
    // total value is 0, yet the totals line still shows 100.00%.
    QTest::newRow("then sold at 12.00: no price needed")
        << QList<TransactionRecord>{hundredBought(1), enteredRecord(1, T::Sold, later, 12, 100)}
        << QList<double>{0}
        << QStringList{
               "Alpha",
               "           .0000     -150.00         .00          .00      150.00    14.29%"
               "      .00%",
               "",
               Rule,
               "Tot:       .0000     -150.00                      .00      150.00    14.29%"
               "   100.00%",
           };
    // A price given for a fund without shares is printed all the same, but adds no value: 0 * 20 =
    // .00.
    QTest::newRow("a cash dividend only")
        << QList<TransactionRecord>{enteredRecord(1, T::CashDividend, later, 0, 0, 0, 100)}
        << QList<double>{20}
        << QStringList{
               "Alpha",
               "           .0000     -100.00       20.00          .00      100.00  -100.00%"
               "      .00%",
               "",
               Rule,
               "Tot:       .0000     -100.00                      .00      100.00  -100.00%"
               "   100.00%",
           };
    // Fund and total hold identical amounts here, 250.00 gained on a book value of .00, and differ
    // only through the two percent rules: gainPercentOf answers 100, totalGainPercentOf 0.
    QTest::newRow("dividend shares: the fund 100.00, the total .00")
        << QList<TransactionRecord>{enteredRecord(1, T::DividendShares, later, 20, 10)}
        << QList<double>{25}
        << QStringList{
               "Alpha",
               "         10.0000         .00       25.00       250.00      250.00   100.00%"
               "   100.00%",
               "",
               Rule,
               "Tot:     10.0000         .00                   250.00      250.00      .00%"
               "   100.00%",
           };
    QTest::newRow("dividend shares all sold: measured against the book value")
        << QList<TransactionRecord>{enteredRecord(1, T::DividendShares, later, 20, 10),
                                    enteredRecord(1, T::Sold, later.addDays(1), 25, 10)}
        << QList<double>{0}
        << QStringList{
               "Alpha",
               "           .0000     -250.00         .00          .00      250.00  -100.00%"
               "      .00%",
               "",
               Rule,
               "Tot:       .0000     -250.00                      .00      250.00  -100.00%"
               "   100.00%",
           };
    // The cut shares 33.33 and 66.66 add up to 99.99 under a total of 100.00%. The gain percents
    // are rounded: 950 / 1,050 = 90.476... prints as 90.48%.
    QTest::newRow("two funds: shares of the total cut")
        << QList<TransactionRecord>{hundredBought(1), hundredBought(2)} << QList<double>{10, 20}
        << QStringList{
               "Alpha",
               "        100.0000    1,050.00       10.00     1,000.00      -50.00    -4.76%"
               "    33.33%",
               "",
               "Bond",
               "        100.0000    1,050.00       20.00     2,000.00      950.00    90.48%"
               "    66.66%",
               "",
               Rule,
               "Tot:    200.0000    2,100.00                 3,000.00      900.00    42.86%"
               "   100.00%",
           };
    // Values of 1,000 and -1,000 cancel out, so neither fund has a share. The total book value
    // 1,050 - 1,000 = 50 is positive and therefore the measure: -50 / 50 is -100 %, although the
    // purchases came to 1,050.
    QTest::newRow("more sold than bought: a total value of 0")
        << QList<TransactionRecord>{hundredBought(1), enteredRecord(2, T::Sold, later, 10, 100)}
        << QList<double>{10, 10}
        << QStringList{
               "Alpha",
               "        100.0000    1,050.00       10.00     1,000.00      -50.00    -4.76%"
               "      .00%",
               "",
               "Bond",
               "       -100.0000   -1,000.00       10.00    -1,000.00         .00      .00%"
               "      .00%",
               "",
               Rule,
               "Tot:       .0000       50.00                      .00      -50.00  -100.00%"
               "   100.00%",
           };
}

void TestCurrentValue::reports() {
    QFETCH(QList<TransactionRecord>, records);
    QFETCH(QList<double>, prices);
    QFETCH(QStringList, report);
    FundDatabase database;
    // Creates just as many funds as there are prices; a fund left without a price would change the
    // report.
    addFunds(database, QStringList{"Alpha", "Bond"}.mid(0, prices.size()));
    for (const TransactionRecord& record : records) {
        QVERIFY(database.addRecord(record));
    }
    MoneyTable table = emptyTable();
    for (int fund = 1; fund <= prices.size(); ++fund) {
        table.at(fund, Price) = money(prices[fund - 1]);
    }
    ChartHandOver chart;
    QString text;
    QCOMPARE(int(calculateCurrentValues(database, table, chart, text)), int(Message::None));
    QCOMPARE(text, lines(Headings + report));
    // The chart gets one point for each fund, the totals not counted.
    QCOMPARE(chart.chartPointCount, prices.size());
}

// The chart reads the table: every column of every fund and of the totals, the prices kept.
void TestCurrentValue::fundValueTableAfterReport() {
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond"});
    QVERIFY(database.addRecord(hundredBought(1)));
    // Fees lessen what a sale brings: 40 * 12 - 10 = 470, which leaves a book value of 1,050 - 470
    // = 580 for the remaining 60 shares.
    QVERIFY(database.addRecord(enteredRecord(1, T::Sold, QDate(2002, 1, 1), 12, 40, 10)));
    QVERIFY(database.addRecord(enteredRecord(2, T::CashDividend, QDate(2002, 1, 1), 0, 0, 0, 30)));
    MoneyTable table = emptyTable();
    table.at(1, Price) = money(11);
    table.at(2, Price) = money(3);
    table.at(7, GainPercent) = money(5);  // a row of no fund is cleared as well
    ChartHandOver chart;
    QString text;
    QCOMPARE(int(calculateCurrentValues(database, table, chart, text)), int(Message::None));

    // Values are compared by position, so the lists must keep the column order. Fund 1 is worth 60
    // * 11 = 660, a gain of 80, and 80 / 580 is 13.7931 %. The dividend of fund 2 counts in its
    // last column too, since only sales are left out there.
    const QList<QList<double>> expected = {
        // shares, book value, price, current value, gain, percent, non-Sold book value
        {60, 580, 11, 660, 80, 13.7931, 1050},
        {0, -30, 3, 0, 30, -100, -30},
    };
    for (int fund = 1; fund <= 2; ++fund) {
        for (int column = 0; column <= NonSoldBookValue; ++column) {
            QCOMPARE(table.at(fund, column), money(expected[fund - 1][column]));
        }
    }
    // Sums of the two funds, except for the price, which has no meaningful sum and stays 0, and
    // the percent, which is worked out afresh: 110 / 550 is 20 %, not 13.7931 - 100.
    const double totals[] = {60, 550, 0, 660, 110, 20, 1020};
    for (int column = 0; column <= NonSoldBookValue; ++column) {
        QCOMPARE(table.at(TotalsRow, column), money(totals[column]));
    }
    QCOMPARE(table.at(7, GainPercent), Money());
}

void TestCurrentValue::refusals_data() {
    QTest::addColumn<QList<TransactionRecord>>("records");
    QTest::addColumn<QList<double>>("prices");
    QTest::addColumn<int>("message");
    // The first fund is in order, so the refusal arises at the second one and must still clear the
    // first fund's row.
    QTest::newRow("shares held without a price")
        << QList<TransactionRecord>{hundredBought(1), hundredBought(2)} << QList<double>{12, 0}
        << int(Message::MissingEntryOrZero);
    // Minus 5 shares need a price as well: the condition is a holding other than 0, not one above
    // 0.
    QTest::newRow("a negative holding without a price")
        << QList<TransactionRecord>{hundredBought(1),
                                    enteredRecord(2, T::Sold, QDate(2002, 1, 1), 10, 5)}
        << QList<double>{12, 0} << int(Message::MissingEntryOrZero);
    // The purchase itself fits at 10,000,000; only 1e6 shares at a price of 1e10 make 1e16, which
    // Money cannot hold.
    QTest::newRow("a value beyond the Money range")
        << QList<TransactionRecord>{hundredBought(1),
                                    enteredRecord(2, T::Bought, QDate(2002, 1, 1), 10, 1e6)}
        << QList<double>{12, 1e10} << int(Message::ValueBeyondRange);
    // Each fund's 6e14 fits, but the sum 1.2e15 does not, so the overflow shows up only while
    // adding up the totals.
    QTest::newRow("a total beyond the Money range")
        << QList<TransactionRecord>{enteredRecord(1, T::Bought, QDate(2002, 1, 1), 1, 6e14),
                                    enteredRecord(2, T::Bought, QDate(2002, 1, 1), 1, 6e14)}
        << QList<double>{1, 1} << int(Message::ValueBeyondRange);
}

void TestCurrentValue::refusals() {
    QFETCH(QList<TransactionRecord>, records);
    QFETCH(QList<double>, prices);
    QFETCH(int, message);
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond"});
    for (const TransactionRecord& record : records) {
        QVERIFY(database.addRecord(record));
    }
    MoneyTable table = emptyTable();
    table.at(1, Price) = money(prices[0]);
    table.at(2, Price) = money(prices[1]);
    // Results are planted in the table, the chart and the text so that the checks below prove them
    // cleared and not merely unset.
    table.at(TotalsRow, CurrentValue) = money(99);  // left by an earlier Calculate
    ChartHandOver chart;
    chart.chartPointCount = 2;
    QString text = "an earlier report";

    QCOMPARE(int(calculateCurrentValues(database, table, chart, text)), message);
    QVERIFY(text.isEmpty());
    QCOMPARE(chart.chartPointCount, 0);
    // Price is missing from the columns on purpose: it is input, while the six others are results
    // and must be 0 after a refusal.
    for (int row : {1, 2, TotalsRow}) {
        for (int column : {Shares, BookValue, CurrentValue, Gain, GainPercent, NonSoldBookValue}) {
            QCOMPARE(table.at(row, column), Money());
        }
    }
    QCOMPARE(table.at(1, Price), money(prices[0]));
    QCOMPARE(table.at(2, Price), money(prices[1]));
}

// No window is needed, so a core application is enough. The .moc file has to be included because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCurrentValue)
#include "tst_current_value.moc"
