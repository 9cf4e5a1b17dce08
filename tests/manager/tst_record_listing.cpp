#include <QTest>

#include "core/number_patterns.h"
#include "funds/record_entry.h"
#include "funds/record_listing.h"

namespace {
// The fixed locale keeps the month-first dates, the comma grouping and the decimal point the same
// on any machine; the system locale would make the expected strings depend on the host.
const QLocale English(QStringLiteral("en_US"));
const QString Heading = QStringLiteral(
    "Trans-         Trade       Share      Number      Comm/   Div/Unit       Cash        Book    "
    "Rec\r\n"
    "action          Date       Price      Shares       Fees      Value      Div'd       Value    "
    "No.\r\n");
// The width is that of a full record line: 20 characters for action and date, then 12, 12, 11, 11,
// 11, 13 and 6 for the number columns, 96 in total.
const QString Underscores = QString(96, u'_') + QStringLiteral("\r\n");

// The braces fill EntryRow by position. Four neighbouring values are all Money, so swapping two of
// them would still compile and only show up as wrong figures.
EntryRow entry(TransactionType type, const QString& date, double price, double shares, double fees,
               double cashDividend) {
    return {type,
            date,
            Money::fromDouble(price),
            Money::fromDouble(shares),
            Money::fromDouble(fees),
            Money::fromDouble(cashDividend)};
}

// Names count from 1, so "Fund 2" is the fund that the tests address with number 2. A count of 0
// gives a database without funds.
FundDatabase databaseWithFunds(int count) {
    FundDatabase database;
    for (int k = 1; k <= count; ++k) {
        database.addFund(QStringLiteral("Fund %1").arg(k));
    }
    return database;
}
}  // namespace

class TestRecordListing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsOneRecordOfEachType_data();
    void listsOneRecordOfEachType();
    void emptyFundListsHeadingsAndZeroTotals();
    void listsOnlyTheFundInDateOrder();
};

// Strings are split only where the source line would grow too long; the pieces form one line. In
// the last row the book value 200,000,000.00 needs 14 characters, but its column has 13, so the
// final zero is lost.
void TestRecordListing::listsOneRecordOfEachType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("shares");
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("cashDividend");
    QTest::addColumn<QString>("recordLine");
    QTest::addColumn<QString>("totalsLine");

    QTest::newRow("bought") << int(TransactionType::Bought) << 10.0 << 100.0 << 50.0 << 0.0
                            << "Bought      3/5/2001     10.0000    100.0000      50.00        .00"
                               "        .00     1,050.00     1"
                            << "Total:                              100.0000      50.00        .00"
                               "        .00     1,050.00";
    // A sale turns the shares negative and lowers the book value by the proceeds, while the fee
    // still adds to it: -(10 x 100) + 50 = -950.
    QTest::newRow("sold") << int(TransactionType::Sold) << 10.0 << 100.0 << 50.0 << 0.0
                          << "Sold        3/5/2001     10.0000   -100.0000      50.00        .00"
                             "        .00      -950.00     1"
                          << "Total:                             -100.0000      50.00        .00"
                             "        .00      -950.00";
    // Five units at 10.00 leave the fund, so shares and Div/Unit are negative (-5 and -50), but
    // the book value stays at zero.
    QTest::newRow("unit fee")
        << int(TransactionType::UnitFee) << 10.0 << 5.0 << 0.0 << 0.0
        << "Unit Fee    3/5/2001     10.0000     -5.0000        .00     -50.00"
           "        .00          .00     1"
        << "Total:                               -5.0000        .00     -50.00"
           "        .00          .00";
    QTest::newRow("cash dividend")
        << int(TransactionType::CashDividend) << 0.0 << 0.0 << 0.0 << 100.0
        << "Cash Div.   3/5/2001       .0000       .0000        .00        .00     100.00      "
           "-100.00"
           "     1"
        << "Total:                                 .0000        .00        .00     100.00      "
           "-100.00";
    // Reinvested shares carry their worth, 10 x 10 = 100, in the Div/Unit column and leave the
    // book value alone.
    QTest::newRow("dividend shares")
        << int(TransactionType::DividendShares) << 10.0 << 10.0 << 0.0 << 0.0
        << "Div/Shrs.   3/5/2001     10.0000     10.0000        .00     100.00        .00          "
           ".00"
           "     1"
        << "Total:                               10.0000        .00     100.00        .00          "
           ".00";
    QTest::newRow("fee cash") << int(TransactionType::FeeCash) << 0.0 << 0.0 << 25.0 << 0.0
                              << "Fee Cash    3/5/2001       .0000       .0000      25.00        "
                                 ".00        .00        25.00"
                                 "     1"
                              << "Total:                                 .0000      25.00        "
                                 ".00        .00        25.00";
    // A figure wider than its column keeps its leftmost characters.
    QTest::newRow("too wide for the book value")
        << int(TransactionType::Bought) << 100000.0 << 2000.0 << 0.0 << 0.0
        << "Bought      3/5/2001100,000.0000  2,000.0000        .00        .00        "
           ".00200,000,000.0"
           "     1"
        << "Total:                            2,000.0000        .00        .00        "
           ".00200,000,000.0";
}

// QFETCH looks columns up by name and type, so both must match the declarations in the _data
// function. The type travels as int and is cast back to TransactionType here.
void TestRecordListing::listsOneRecordOfEachType() {
    QFETCH(int, type);
    QFETCH(double, price);
    QFETCH(double, shares);
    QFETCH(double, fees);
    QFETCH(double, cashDividend);
    QFETCH(QString, recordLine);
    QFETCH(QString, totalsLine);

    FundDatabase database = databaseWithFunds(1);
    // The int cast lets QCOMPARE compare the result with plain 0 and print the number on failure.
    // Checking it first separates a refused entry from a wrong listing.
    QCOMPARE(
        int(StoreEntry(database,
                       entry(TransactionType(type), "3/5/2001", price, shares, fees, cashDividend),
                       1, 0, English)),
        0);
    QCOMPARE(ListFundRecords(database, 1, English),
             Heading + Underscores + recordLine + "\r\n" + Underscores + totalsLine);
}

// With no record lines the two rules follow each other directly, and the totals line is still
// printed. It ends without a line break.
void TestRecordListing::emptyFundListsHeadingsAndZeroTotals() {
    const FundDatabase database = databaseWithFunds(1);
    QCOMPARE(ListFundRecords(database, 1, English),
             Heading + Underscores + Underscores +
                 "Total:                                 .0000        .00        .00        .00"
                 "          .00");
}

// Another fund's records stay out; an earlier date comes first and takes record number 1.
void TestRecordListing::listsOnlyTheFundInDateOrder() {
    FundDatabase database = databaseWithFunds(2);
    QCOMPARE(int(StoreEntry(database, entry(TransactionType::Bought, "3/5/2001", 10, 100, 50, 0), 1,
                            0, English)),
             0);
    QCOMPARE(int(StoreEntry(database, entry(TransactionType::FeeCash, "1/1/2000", 0, 0, 7, 0), 2, 0,
                            English)),
             0);
    QCOMPARE(int(StoreEntry(database, entry(TransactionType::CashDividend, "2/1/2001", 0, 0, 0, 30),
                            1, 0, English)),
             0);

    // Two heading lines and a rule occupy indexes 0 to 2, the records 3 and 4, the second rule 5
    // and the totals 6. A line break after the totals would add an empty eighth element.
    const QStringList lines = ListFundRecords(database, 1, English).split("\r\n");
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[3],
             "Cash Div.   2/1/2001       .0000       .0000        .00        .00      "
             "30.00       -30.00     1");
    QCOMPARE(lines[4],
             "Bought      3/5/2001     10.0000    100.0000      50.00        .00      "
             "  .00     1,050.00     2");
    // The book value is 1,050 - 30 = 1,020. The 7.00 fee of fund 2 would raise both the fees and
    // the book value if it leaked in.
    QCOMPARE(lines[6],
             "Total:                              100.0000      50.00        .00      "
             "30.00     1,020.00");
}

// The main function creates a QCoreApplication, so the test needs no display. The moc include
// below must follow the class, because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(TestRecordListing)
#include "tst_record_listing.moc"
