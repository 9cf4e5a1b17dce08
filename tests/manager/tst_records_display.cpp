#include <QTest>

#include "../support/fund_fixtures.h"
#include "core/number_patterns.h"
#include "funds/record_listing.h"
#include "funds/records_display.h"

namespace {
const QLocale English(QStringLiteral("en_US"));
// Formatted with the English locale this appears as 3/5/2001, the date in the expected lines of
// the single-record tests.
const QDate Day(2001, 3, 5);

// The report's lines joined as the report joins them, each ended by a line break.
QString lines(const QStringList& lines) {
    return lines.join(LineBreak) + LineBreak;
}

// These three lines open the report once, even when it covers several funds. The rule is 90 wide,
// matching a record line: 20 characters for action and date, then 12, 12, 11, 11, 11 and 13.
const QStringList Headings = {
    "Trans-         Trade       Share      Number       Comm      Div'd       Cash         Book",
    "action          Date       Price      Shares       Fees     Shares      Div'd        Value",
    QString(90, u'_'),
};
// The same line as the last of Headings, kept separately because it also closes a fund's block.
const QString Rule = QString(90, u'_');
}  // namespace

class TestRecordsDisplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void averageCostRules_data();
    void averageCostRules();
    void oneRecordOfEachType_data();
    void oneRecordOfEachType();
    void fundWithoutRecords();
    void fundNameCutTo40Characters();
    void fundWithSeveralRecords();
    void allFundsInRowOrderWithGrandTotals();
    void totalBeyondMoneyRangeThrows();
};

// Amounts are raw ten-thousandths, so the expected value is bookValue x 10000 / shares. The LL
// suffix gives the literals the type of the qint64 columns; QTest checks that the two agree.
void TestRecordsDisplay::averageCostRules_data() {
    QTest::addColumn<qint64>("shares");     // ten-thousandths
    QTest::addColumn<qint64>("bookValue");  // ten-thousandths
    QTest::addColumn<qint64>("averageCost");
    QTest::newRow("bought 100 for 1,050.00") << 1000000LL << 10500000LL << 105000LL;
    // 1,000.0000 divided by 3 shares is 333.33333..., which is stored as 3333333.
    QTest::newRow("a third, rounded to four decimals") << 30000LL << 10000000LL << 3333333LL;
    // 1.0000 divided by 32 shares is 0.03125, or 312.5 ten-thousandths; the tie goes to the even
    // 312.
    QTest::newRow("an exact half to even, down") << 320000LL << 10000LL << 312LL;
    QTest::newRow("an exact half to even, up") << 160000LL << 1000LL << 62LL;
    QTest::newRow("everything sold") << 0LL << -1500000LL << 0LL;
    // The share limit is exclusive: 50 raw gives 0, while 51 raw in the next row is divided
    // normally and 51 / 51 gives 1.0000. The limit also keeps a zero share count out of the
    // division.
    QTest::newRow("0.005 shares are not enough") << 50LL << 10000LL << 0LL;
    QTest::newRow("just above 0.005 shares") << 51LL << 51LL << 10000LL;
    // The book value limit is inclusive, unlike the one for shares: 50 raw still counts and 49 raw
    // does not.
    QTest::newRow("book value 0.005 is enough") << 10000LL << 50LL << 50LL;
    QTest::newRow("book value below 0.005") << 10000LL << 49LL << 0LL;
    // A negative book value gives an average of 0, not a negative cost, although 10 shares remain.
    // Negative shares are treated the same way in the last row.
    QTest::newRow("sold at a profit, shares left") << 100000LL << -2000000LL << 0LL;
    QTest::newRow("book value exactly 0") << 100000LL << 0LL << 0LL;
    QTest::newRow("more sold than held") << -100000LL << 1000000LL << 0LL;
}

void TestRecordsDisplay::averageCostRules() {
    QFETCH(qint64, shares);
    QFETCH(qint64, bookValue);
    QFETCH(qint64, averageCost);
    FundTotals totals;
    totals.shares = Money::fromRaw(shares);
    totals.bookValue = Money::fromRaw(bookValue);
    QCOMPARE(averageCostOf(totals).raw(), averageCost);
}

// In the totals line the fees have four decimals (50.0000), while the record line above shows them
// with two (50.00). The column is 11 wide in both, so the columns after it stay aligned.
void TestRecordsDisplay::oneRecordOfEachType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("shares");
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("cashDividend");
    QTest::addColumn<QStringList>("block");  // the fund's lines after its name

    // The average is taken from the totals: 1,050.00 / 100 shares = 10.5000, which spreads the
    // purchase fee over the shares.
    QTest::newRow("bought")
        << int(TransactionType::Bought) << 10.0 << 100.0 << 50.0 << 0.0
        << QStringList{
               "Bought      3/5/2001     10.0000    100.0000      50.00        .00        .00"
               "     1,050.00",
               "",
               "Total:                              100.0000    50.0000        .00        .00"
               "     1,050.00",
               "Average cost per share =     10.5000",
           };
    QTest::newRow("sold")
        << int(TransactionType::Sold) << 10.0 << 100.0 << 50.0 << 0.0
        << QStringList{
               "Sold        3/5/2001     10.0000   -100.0000      50.00        .00        .00"
               "      -950.00",
               "",
               "Total:                             -100.0000    50.0000        .00        .00"
               "      -950.00",
               "Average cost per share =       .0000",
           };
    QTest::newRow("cash dividend")
        << int(TransactionType::CashDividend) << 0.0 << 0.0 << 0.0 << 100.0
        << QStringList{
               "Cash Div.   3/5/2001       .0000       .0000        .00        .00     100.00"
               "      -100.00",
               "",
               "Total:                                 .0000      .0000        .00     100.00"
               "      -100.00",
               "Average cost per share =       .0000",
           };
    // The new shares are worth 20 x 10 = 200.00 but add nothing to the book value, so the average
    // cost is zero although the fund holds 10 shares.
    QTest::newRow("dividend shares")
        << int(TransactionType::DividendShares) << 20.0 << 10.0 << 0.0 << 0.0
        << QStringList{
               "Div/Shrs.   3/5/2001     20.0000     10.0000        .00     200.00        .00"
               "          .00",
               "",
               "Total:                               10.0000      .0000     200.00        .00"
               "          .00",
               "Average cost per share =       .0000",
           };
    QTest::newRow("fee cash")
        << int(TransactionType::FeeCash) << 0.0 << 0.0 << 25.0 << 0.0
        << QStringList{
               "Fee Cash    3/5/2001       .0000       .0000      25.00        .00        .00"
               "        25.00",
               "",
               "Total:                                 .0000    25.0000        .00        .00"
               "        25.00",
               "Average cost per share =       .0000",
           };
    // The units given up count negatively in the share total and their worth, 10 x 5, appears as
    // -50.00 under Div'd Shares.
    QTest::newRow("unit fee")
        << int(TransactionType::UnitFee) << 10.0 << 5.0 << 0.0 << 0.0
        << QStringList{
               "Unit Fee    3/5/2001     10.0000     -5.0000        .00     -50.00        .00"
               "          .00",
               "",
               "Total:                               -5.0000      .0000     -50.00        .00"
               "          .00",
               "Average cost per share =       .0000",
           };
}

void TestRecordsDisplay::oneRecordOfEachType() {
    QFETCH(int, type);
    QFETCH(double, price);
    QFETCH(double, shares);
    QFETCH(double, fees);
    QFETCH(double, cashDividend);
    QFETCH(QStringList, block);
    FundDatabase database;
    addFunds(database, {"Alpha"});
    // QVERIFY ends the test when the record is not accepted; otherwise the comparison below would
    // fail with a confusing difference in the report.
    QVERIFY(database.addRecord(
        enteredRecord(1, TransactionType(type), Day, price, shares, fees, cashDividend)));

    QCOMPARE(DisplayFundRecords(database, 1, English),
             lines(Headings + QStringList{"Alpha"} + block + QStringList{Rule, ""}));
}

// Alpha has a record and Bond has none, so the test also shows that a neighbour's record does not
// slip in. The empty line before the totals remains, and zero shares give an average of zero.
void TestRecordsDisplay::fundWithoutRecords() {
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond"});
    QVERIFY(database.addRecord(purchase(1, Day, 10)));

    QCOMPARE(DisplayFundRecords(database, 2, English),
             lines(Headings + QStringList{
                                  "Bond",
                                  "",
                                  "Total:                                 .0000      .0000"
                                  "        .00        .00          .00",
                                  "Average cost per share =       .0000",
                                  Rule,
                                  "",
                              }));
}

void TestRecordsDisplay::fundNameCutTo40Characters() {
    const QString name = "Fifty characters of a fund name, to be cut: abcdef";
    // Guards the fixture itself: the name must be longer than the limit, or the test would pass
    // without cutting anything.
    QCOMPARE(name.size(), 50);
    FundDatabase database;
    addFunds(database, {name});
    const QStringList shown = DisplayFundRecords(database, 1, English).split(LineBreak);
    // Index 3 is the first line after the three heading lines, where the fund's name stands.
    QCOMPARE(shown.at(3), name.left(40));
}

// Records in date order, another fund's left out, the totals summed and the average cost taken
// from them.
void TestRecordsDisplay::fundWithSeveralRecords() {
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond"});
    using T = TransactionType;
    // The sale has the latest date but is added first, so the expected order can only come from
    // sorting by date, not from the order of insertion.
    QVERIFY(database.addRecord(enteredRecord(1, T::Sold, QDate(2003, 1, 2), 15, 40, 9.95)));
    QVERIFY(database.addRecord(enteredRecord(1, T::Bought, QDate(2001, 2, 1), 12.5, 100, 19.95)));
    QVERIFY(database.addRecord(enteredRecord(2, T::Bought, QDate(2002, 1, 1), 5, 10)));
    QVERIFY(
        database.addRecord(enteredRecord(1, T::CashDividend, QDate(2002, 6, 30), 0, 0, 0, 31.2)));
    QVERIFY(database.addRecord(enteredRecord(1, T::DividendShares, QDate(2002, 12, 31), 13, 2.5)));

    // Book value: 1,269.95 - 31.20 + 0 - 590.05 = 648.70. Shares: 100 + 2.5 - 40 = 62.5. The
    // average is 648.70 / 62.5 = 10.3792. The purchase in Bond would change all three.
    QCOMPARE(DisplayFundRecords(database, 1, English),
             lines(Headings + QStringList{
                                  "Alpha",
                                  "Bought      2/1/2001     12.5000    100.0000      19.95"
                                  "        .00        .00     1,269.95",
                                  "Cash Div.  6/30/2002       .0000       .0000        .00"
                                  "        .00      31.20       -31.20",
                                  "Div/Shrs. 12/31/2002     13.0000      2.5000        .00"
                                  "      32.50        .00          .00",
                                  "Sold        1/2/2003     15.0000    -40.0000       9.95"
                                  "        .00        .00      -590.05",
                                  "",
                                  "Total:                               62.5000    29.9000"
                                  "      32.50      31.20       648.70",
                                  "Average cost per share =     10.3792",
                                  Rule,
                                  "",
                              }));
}

void TestRecordsDisplay::allFundsInRowOrderWithGrandTotals() {
    FundDatabase database;
    addFunds(database, {"Tech", "Bond", "Alpha"});
    using T = TransactionType;
    // Fund numbers refer to the rows as they stand now: 1 is Tech, 2 is Bond and 3 is Alpha. The
    // records must therefore be added before the sort below moves the rows.
    QVERIFY(database.addRecord(enteredRecord(1, T::Bought, QDate(2001, 1, 5), 10, 100, 50)));
    QVERIFY(database.addRecord(enteredRecord(2, T::FeeCash, QDate(2001, 2, 5), 0, 0, 12.5)));
    QVERIFY(database.addRecord(enteredRecord(3, T::UnitFee, QDate(2001, 3, 5), 8, 2.25)));
    QVERIFY(database.addRecord(enteredRecord(3, T::Bought, QDate(2000, 3, 5), 4, 1000)));
    // Sorting puts Alpha first, and its records have to move with it: the report expects the two
    // that were entered for row 3 under Alpha's name.
    SortFundsByName(database);

    // AllRecordsRow in place of a fund's row selects the report over all funds. Its last line sums
    // the fund totals, for example 997.75 + 0 + 100 = 1,097.75 shares and 4,000.00 + 12.50 +
    // 1,050.00 = 5,062.50 book value. No average cost, rule or empty line follows it.
    QCOMPARE(DisplayFundRecords(database, FundDatabase::AllRecordsRow, English),
             lines(Headings + QStringList{
                                  "Alpha",
                                  "Bought      3/5/2000      4.0000  1,000.0000        .00"
                                  "        .00        .00     4,000.00",
                                  "Unit Fee    3/5/2001      8.0000     -2.2500        .00"
                                  "     -18.00        .00          .00",
                                  "",
                                  "Total:                              997.7500      .0000"
                                  "     -18.00        .00     4,000.00",
                                  "Average cost per share =      4.0090",
                                  Rule,
                                  "",
                                  "Bond",
                                  "Fee Cash    2/5/2001       .0000       .0000      12.50"
                                  "        .00        .00        12.50",
                                  "",
                                  "Total:                                 .0000    12.5000"
                                  "        .00        .00        12.50",
                                  "Average cost per share =       .0000",
                                  Rule,
                                  "",
                                  "Tech",
                                  "Bought      1/5/2001     10.0000    100.0000      50.00"
                                  "        .00        .00     1,050.00",
                                  "",
                                  "Total:                              100.0000    50.0000"
                                  "        .00        .00     1,050.00",
                                  "Average cost per share =     10.5000",
                                  Rule,
                                  "",
                                  "Total all funds:                  1,097.7500    62.5000"
                                  "     -18.00        .00     5,062.50",
                              }));
}

// One amount of 6e14 is 6e18 in ten-thousandths and fits the 64-bit limit of about 9.22e18, so
// both records are accepted. Their sum, 1.2e19, does not fit, and the report must throw, not print
// a wrapped total.
void TestRecordsDisplay::totalBeyondMoneyRangeThrows() {
    FundDatabase database;
    addFunds(database, {"Alpha"});
    for (int day = 1; day <= 2; ++day) {
        QVERIFY(database.addRecord(
            enteredRecord(1, TransactionType::FeeCash, QDate(2001, 1, day), 0, 0, 6e14)));
    }
    QVERIFY_THROWS_EXCEPTION(OverflowError, DisplayFundRecords(database, 1, English));
}

QTEST_GUILESS_MAIN(TestRecordsDisplay)
#include "tst_records_display.moc"
