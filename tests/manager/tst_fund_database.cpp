#include <QTest>
#include <algorithm>

#include "../support/fund_fixtures.h"
#include "funds/fund_database.h"

// Makes the enum known to Qt's meta-type system, so that addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(TransactionType)

namespace {

const QDate March5(2001, 3, 5);

// The price of each record in slot order: the tests give every record its own price.
QList<double> pricesInSlotOrder(const FundDatabase& database) {
    QList<double> prices;
    for (int r = 1; r <= database.recordCount(); ++r) {
        prices << database.record(r).sharePrice.toDouble();
    }
    return prices;
}

// Each record's fund name, in slot order.
QStringList fundNamesOfRecords(const FundDatabase& database) {
    QStringList names;
    for (int r = 1; r <= database.recordCount(); ++r) {
        // Goes from the record's fund number to the name. If funds are renumbered correctly, the
        // resulting list stays the same although the numbers change.
        names << database.fundName(database.record(r).fundNumber);
    }
    return names;
}

QStringList fundNames(const FundDatabase& database) {
    QStringList names;
    for (int k = 1; k <= database.fundCount(); ++k) {
        names << database.fundName(k);
    }
    return names;
}

// The number stored in a record must equal its slot after any sort or removal. A failing QCOMPARE
// in this helper marks the test as failed but returns only from the helper, so the calling test
// runs on.
void verifyRecordNumbersAreSlots(const FundDatabase& database) {
    for (int r = 1; r <= database.recordCount(); ++r) {
        QCOMPARE(database.record(r).recordNumber, r);
    }
}

void verifyFundNumberTexts(const FundDatabase& database) {
    for (int k = 1; k <= database.fundCount(); ++k) {
        // The text has one leading blank whatever the number of digits: " 1" as well as " 18".
        QCOMPARE(database.fundNumberText(k), QStringLiteral(" %1").arg(k));
    }
}

}  // namespace

class TestFundDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedAmountsFollowTheType_data();
    void storedAmountsFollowTheType();
    void valuesFitType_data();
    void valuesFitType();
    void typeNamesAndLetters();
    void typeNameOfLeavesOutputsForMismatchedRecord_data();
    void typeNameOfLeavesOutputsForMismatchedRecord();

    void resetLeavesOnlyTheAllRecordsRow();
    void sortRecordsByDateOrdersSameDayRecordsLikeTheShellSort_data();
    void sortRecordsByDateOrdersSameDayRecordsLikeTheShellSort();
    void sortRecordsByDateSortsAnyMix();
    void addRecordSortsAndSetsChangedFlag();
    void addRecordRefusesWhatCannotBeStored_data();
    void addRecordRefusesWhatCannotBeStored();
    void addRecordStopsAt600();
    void replaceRecordMovesTheCorrectedRecord();
    void removeRecordDropsExactlyTheChosenRecord_data();
    void removeRecordDropsExactlyTheChosenRecord();
    void recordsOfAFundCountInSlotOrder();

    void sortFundsByNameKeepsEveryRecordWithItsFund_data();
    void sortFundsByNameKeepsEveryRecordWithItsFund();
    void addFundStopsAt18();
    void removeFundMovesLaterFundsUp_data();
    void removeFundMovesLaterFundsUp();
    void removeFundRefusesAFundWithRecords();
};

void TestFundDatabase::storedAmountsFollowTheType_data() {
    QTest::addColumn<TransactionType>("type");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("shares");
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("cashDividend");
    QTest::addColumn<double>("storedShares");
    QTest::addColumn<double>("bookValue");
    using T = TransactionType;
    // Fees add to the cost of a purchase: 10 * 100 + 50 = 1050.
    QTest::newRow("bought") << T::Bought << 10.0 << 100.0 << 50.0 << 0.0 << 100.0 << 1050.0;
    // A sale takes away shares and book value, and its fees reduce what it brings: -(10 * 100 -
    // 50) = -950.
    QTest::newRow("sold") << T::Sold << 10.0 << 100.0 << 50.0 << 0.0 << -100.0 << -950.0;
    // The product 0.16665 lies halfway between two amounts of four decimals, and 0.1666 is the
    // expected one. Another way of rounding would store -0.1667.
    QTest::newRow("sold, product rounded to four decimals")
        << T::Sold << 0.3333 << 0.5 << 0.0 << 0.0 << -0.5 << -0.1666;
    // Cash paid out lowers the book value and leaves the shares alone.
    QTest::newRow("cash dividend")
        << T::CashDividend << 0.0 << 0.0 << 0.0 << 100.0 << 0.0 << -100.0;
    QTest::newRow("fee cash") << T::FeeCash << 0.0 << 0.0 << 25.0 << 0.0 << 0.0 << 25.0;
    // The new shares count, but their worth of 0.0001 * 100 = 0.01 must not enter the book value,
    // as nothing was paid for them.
    QTest::newRow("dividend shares as a split")
        << T::DividendShares << 0.0001 << 100.0 << 0.0 << 0.0 << 100.0 << 0.0;
    // Units are taken as the fee: the holding shrinks by 1.5, while the book value ignores their
    // worth of 30.
    QTest::newRow("unit fee") << T::UnitFee << 20.0 << 1.5 << 0.0 << 0.0 << -1.5 << 0.0;
}

void TestFundDatabase::storedAmountsFollowTheType() {
    QFETCH(TransactionType, type);
    QFETCH(double, price);
    QFETCH(double, shares);
    QFETCH(double, fees);
    QFETCH(double, cashDividend);
    QFETCH(double, storedShares);
    QFETCH(double, bookValue);
    // The inputs are the positive amounts as entered; the type alone decides the sign of what is
    // stored.
    const StoredAmounts stored =
        storedAmountsOf(type, Money::fromDouble(price), Money::fromDouble(shares),
                        Money::fromDouble(fees), Money::fromDouble(cashDividend));
    QCOMPARE(stored.shares, Money::fromDouble(storedShares));
    QCOMPARE(stored.bookValue, Money::fromDouble(bookValue));
}

void TestFundDatabase::valuesFitType_data() {
    QTest::addColumn<TransactionType>("type");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("shares");
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("cashDividend");
    QTest::addColumn<bool>("fits");
    using T = TransactionType;
    // Fees are optional for a purchase, while the next row shows that the price is not, even when
    // fees are given.
    QTest::newRow("bought without fees") << T::Bought << 10.0 << 5.0 << 0.0 << 0.0 << true;
    QTest::newRow("bought without price") << T::Bought << 0.0 << 5.0 << 1.0 << 0.0 << false;
    // An amount that has no meaning for the type must be 0; it is refused, not ignored.
    QTest::newRow("sold with a dividend") << T::Sold << 10.0 << 5.0 << 1.0 << 2.0 << false;
    QTest::newRow("cash dividend") << T::CashDividend << 0.0 << 0.0 << 0.0 << 2.0 << true;
    QTest::newRow("cash dividend with shares")
        << T::CashDividend << 0.0 << 1.0 << 0.0 << 2.0 << false;
    QTest::newRow("dividend shares with fees")
        << T::DividendShares << 1.0 << 1.0 << 1.0 << 0.0 << false;
    QTest::newRow("fee cash") << T::FeeCash << 0.0 << 0.0 << 3.0 << 0.0 << true;
    // The one amount this type uses must be above 0, or the record would say nothing.
    QTest::newRow("fee cash of nothing") << T::FeeCash << 0.0 << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("unit fee") << T::UnitFee << 2.0 << 1.0 << 0.0 << 0.0 << true;
    // Negative entries are refused even for types that take shares away, because storedAmountsOf
    // supplies the minus sign itself; a second one would turn the fee into a gain of shares.
    QTest::newRow("negative shares") << T::UnitFee << 2.0 << -1.0 << 0.0 << 0.0 << false;
}

void TestFundDatabase::valuesFitType() {
    QFETCH(TransactionType, type);
    QFETCH(double, price);
    QFETCH(double, shares);
    QFETCH(double, fees);
    QFETCH(double, cashDividend);
    QFETCH(bool, fits);
    // The leading :: is needed: inside the class the plain name finds the test slot, which hides
    // the free function.
    QCOMPARE(::valuesFitType(type, Money::fromDouble(price), Money::fromDouble(shares),
                             Money::fromDouble(fees), Money::fromDouble(cashDividend)),
             fits);
}

void TestFundDatabase::typeNamesAndLetters() {
    // The three lists run parallel to TransactionTypesInListOrder. A change to that order has to
    // be repeated in each of them.
    const QStringList displayNames = {"Bought",          "Sold",     "Cash Dividend",
                                      "Dividend Shares", "Fee Cash", "Unit Fee"};
    const QStringList shortNames = {"Bought    ", "Sold      ", "Cash Div. ",
                                    "Div/Shrs. ", "Fee Cash  ", "Unit Fee  "};
    const QStringList letters = {"B", "S", "C", "D", "F", "U"};
    for (std::size_t i = 0; i < TransactionTypesInListOrder.size(); ++i) {
        const TransactionType type = TransactionTypesInListOrder[i];
        QCOMPARE(displayNameOf(type), displayNames[i]);
        QCOMPARE(typeFromDisplayName(displayNames[i]), type);
        QCOMPARE(typeFromLetter(letters[i]), type);

        // What a listing shows for a record the entry row stored.
        const bool noPrice =
            type == TransactionType::CashDividend || type == TransactionType::FeeCash;
        // Builds a record whose amounts suit its type, since TypeNameOf looks at the amounts too:
        // fees of 1 only for Fee Cash, a dividend of 4 only for Cash Dividend, and 2 times 3
        // shares for the four others.
        const TransactionRecord record =
            enteredRecord(1, type, March5, noPrice ? 0 : 2, noPrice ? 0 : 3,
                          type == TransactionType::FeeCash ? 1 : 0,
                          type == TransactionType::CashDividend ? 4 : 0);
        QString shortName, letter;
        QVERIFY(TypeNameOf(record, shortName, letter));
        QCOMPARE(shortName, shortNames[i]);
        // All short names are padded to ten characters, which keeps the listing's columns in line.
        QCOMPARE(shortName.size(), 10);
        QCOMPARE(letter, letters[i]);
    }
    // Letters are matched with their case, and an unknown one gives no type, not a default.
    QCOMPARE(typeFromLetter("b"), std::nullopt);
    QCOMPARE(typeFromLetter("X"), std::nullopt);
}

void TestFundDatabase::typeNameOfLeavesOutputsForMismatchedRecord_data() {
    QTest::addColumn<TransactionType>("type");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("bookValue");
    // Each row sets one amount that contradicts the type. Here it is the price, which a pure cash
    // movement cannot have.
    QTest::newRow("fee cash with a price") << TransactionType::FeeCash << 1.0 << 5.0;
    QTest::newRow("cash dividend with a price") << TransactionType::CashDividend << 1.0 << -5.0;
    QTest::newRow("unit fee without a price") << TransactionType::UnitFee << 0.0 << 0.0;
    // Dividend shares are stored with a book value of 0, so 5 does not fit the type.
    QTest::newRow("dividend shares with cash") << TransactionType::DividendShares << 1.0 << 5.0;
}

void TestFundDatabase::typeNameOfLeavesOutputsForMismatchedRecord() {
    QFETCH(TransactionType, type);
    QFETCH(double, price);
    QFETCH(double, bookValue);
    TransactionRecord record;
    record.type = type;
    record.sharePrice = Money::fromDouble(price);
    record.bookValue = Money::fromDouble(bookValue);
    // Recognisable values show that a refused record leaves both outputs as they were, neither
    // emptied nor half filled.
    QString shortName = "previous", letter = "P";
    QVERIFY(!TypeNameOf(record, shortName, letter));
    QCOMPARE(shortName, QStringLiteral("previous"));
    QCOMPARE(letter, QStringLiteral("P"));
}

void TestFundDatabase::resetLeavesOnlyTheAllRecordsRow() {
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond"});
    QVERIFY(database.addRecord(purchase(2, March5, 1)));
    database.setDatabaseName("Old.TQD");
    // Both funds, the record and the database name must go. Row 31, which lies outside the 18 fund
    // rows, has to keep its name and number text.
    database.reset();
    QCOMPARE(database.fundCount(), 0);
    QCOMPARE(database.recordCount(), 0);
    QCOMPARE(database.fundName(1), QString());
    QCOMPARE(database.databaseName(), QString());
    QCOMPARE(database.fundName(FundDatabase::AllRecordsRow), QStringLiteral("All Records"));
    QCOMPARE(database.fundNumberText(FundDatabase::AllRecordsRow), QStringLiteral("31"));
    QCOMPARE(database.changedFlag(), 1);  // only a save or leaving the manager clears it
}

void TestFundDatabase::sortRecordsByDateOrdersSameDayRecordsLikeTheShellSort_data() {
    QTest::addColumn<QList<int>>("days");       // day in March of the record priced 1, 2, ...
    QTest::addColumn<QList<double>>("sorted");  // the prices in slot order afterwards
    QTest::newRow("none") << QList<int>{} << QList<double>{};
    QTest::newRow("one") << QList<int>{7} << QList<double>{1};
    // The order within a day is part of the expected result, and this sort is not stable. With gap
    // 2 the 5th in slot 1 is exchanged with the 1st in slot 3, so price 1 jumps behind price 2;
    // gap 1 then finds equal days and leaves them. The prices end as 3, 2, 1, 4, where a stable
    // sort would give 3, 1, 2, 4.
    QTest::newRow("same day pair passed over by the first gap")
        << QList<int>{5, 5, 1, 9} << QList<double>{3, 2, 1, 4};
    // Only a strictly later date is moved back, so equal dates stay in the order they had.
    QTest::newRow("all on one day never move")
        << QList<int>{5, 5, 5, 5, 5} << QList<double>{1, 2, 3, 4, 5};
    QTest::newRow("reversed") << QList<int>{9, 8, 7} << QList<double>{3, 2, 1};
}

void TestFundDatabase::sortRecordsByDateOrdersSameDayRecordsLikeTheShellSort() {
    QFETCH(QList<int>, days);
    QFETCH(QList<double>, sorted);
    FundDatabase database;
    database.addFund("Alpha");
    for (int i = 0; i < days.size(); ++i) {
        // loadRecord leaves the records unsorted. addRecord sorts after each insertion, so the
        // gaps would meet an almost sorted list and the order within a day would come out
        // differently.
        QVERIFY(database.loadRecord(purchase(1, QDate(2001, 3, days[i]), i + 1)));
    }
    SortRecordsByDate(database);
    QCOMPARE(pricesInSlotOrder(database), sorted);
    verifyRecordNumbersAreSlots(database);
}

void TestFundDatabase::sortRecordsByDateSortsAnyMix() {
    FundDatabase database;
    database.addFund("Alpha");
    // Few distinct days among many records, so same-day records meet across every gap.
    for (int i = 0; i < FundDatabase::MaxRecords; ++i) {
        // 7919 leaves remainder 2 when divided by 13, so the days run 0, 2, 4 ... 12, 1, 3 ... and
        // then repeat. That spreads the 600 records over 13 days, 46 or 47 on each.
        QVERIFY(database.loadRecord(purchase(1, March5.addDays((i * 7919) % 13), i + 1)));
    }
    SortRecordsByDate(database);
    QList<double> prices = pricesInSlotOrder(database);
    for (int r = 2; r <= database.recordCount(); ++r) {
        QVERIFY(database.record(r - 1).tradeDate <= database.record(r).tradeDate);
    }
    // Sorts only the copied prices, not the database. They must then be 1, 2, 3 and so on without
    // a gap, which rules out a record lost or doubled by an exchange.
    std::sort(prices.begin(), prices.end());
    for (int i = 0; i < prices.size(); ++i) {
        QCOMPARE(prices[i], i + 1.0);  // every record still there, once
    }
    verifyRecordNumbersAreSlots(database);
}

void TestFundDatabase::addRecordSortsAndSetsChangedFlag() {
    FundDatabase database;
    database.addFund("Alpha");
    QVERIFY(database.addRecord(purchase(1, March5.addDays(2), 1)));
    // Entered second but dated two days earlier, so it has to end in slot 1.
    QVERIFY(database.addRecord(purchase(1, March5, 2)));
    QCOMPARE(pricesInSlotOrder(database), (QList<double>{2, 1}));
    verifyRecordNumbersAreSlots(database);
    QCOMPARE(database.changedFlag(), 1);
}

void TestFundDatabase::addRecordRefusesWhatCannotBeStored_data() {
    QTest::addColumn<int>("fund");
    QTest::addColumn<QDate>("date");
    QTest::newRow("fund 0") << 0 << March5;
    QTest::newRow("fund after the last") << 3 << March5;
    // This row exists and has a name, but it is no fund, so a record must not point to it.
    QTest::newRow("the all-records row") << 31 << March5;
    QTest::newRow("no date") << 1 << QDate();
    // The year must fit into four digits; 10000 is the first that does not.
    QTest::newRow("five-digit year") << 1 << QDate(10000, 1, 1);
}

void TestFundDatabase::addRecordRefusesWhatCannotBeStored() {
    QFETCH(int, fund);
    QFETCH(QDate, date);
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond"});
    QVERIFY(!database.addRecord(purchase(fund, date, 1)));
    QCOMPARE(database.recordCount(), 0);
    // A refused record is no change, so the flag must not be set.
    QCOMPARE(database.changedFlag(), 0);
}

void TestFundDatabase::addRecordStopsAt600() {
    FundDatabase database;
    database.addFund("Alpha");
    for (int i = 0; i < FundDatabase::MaxRecords; ++i) {
        QVERIFY(database.addRecord(purchase(1, March5, 1)));
    }
    // Dated a day before all the others, this record would land in slot 1 if it were let in. The
    // unchanged price in slot 1 shows that it neither entered nor replaced anything.
    QVERIFY(!database.addRecord(purchase(1, March5.addDays(-1), 2)));
    QCOMPARE(database.recordCount(), FundDatabase::MaxRecords);
    QCOMPARE(database.record(1).sharePrice, Money::fromInteger(1));
}

void TestFundDatabase::replaceRecordMovesTheCorrectedRecord() {
    FundDatabase database;
    database.addFund("Alpha");
    for (int i = 0; i < 3; ++i) {
        QVERIFY(database.addRecord(purchase(1, March5.addDays(i), i + 1)));
    }
    // The additions above have set the flag. Clearing it lets the later check see what
    // replaceRecord does by itself.
    database.setChangedFlag(0);
    // The corrected record moves from 6 March to 4 March, ahead of the one on the 5th, so it
    // leaves slot 2 for slot 1 and the prices read 9, 1, 3.
    QVERIFY(database.replaceRecord(2, purchase(1, March5.addDays(-1), 9)));
    QCOMPARE(pricesInSlotOrder(database), (QList<double>{9, 1, 3}));
    verifyRecordNumbersAreSlots(database);
    QCOMPARE(database.changedFlag(), 1);
    // With three records, slot 4 is past the end and must be refused.
    QVERIFY(!database.replaceRecord(4, purchase(1, March5, 1)));
}

void TestFundDatabase::removeRecordDropsExactlyTheChosenRecord_data() {
    QTest::addColumn<int>("slot");
    QTest::newRow("first") << 1;
    // Slot 3 is the middle one of three records on the same day, so the date alone cannot tell
    // which record is meant.
    QTest::newRow("between same-day records") << 3;
    // A date far in the future must not confuse the removal: exactly this record goes, and the
    // count drops by one.
    QTest::newRow("the one decades ahead") << 5;
}

void TestFundDatabase::removeRecordDropsExactlyTheChosenRecord() {
    QFETCH(int, slot);
    FundDatabase database;
    database.addFund("Alpha");
    const QList<QDate> dates = {March5, March5.addDays(1), March5.addDays(1), March5.addDays(1),
                                QDate(2090, 1, 1)};
    for (int i = 0; i < dates.size(); ++i) {
        QVERIFY(database.addRecord(purchase(1, dates[i], i + 1)));
    }
    QList<double> remaining = pricesInSlotOrder(database);
    // Read before the removal, because afterwards the slot holds another record or none.
    const double removed = database.record(slot).sharePrice.toDouble();
    database.setChangedFlag(0);

    QVERIFY(database.removeRecord(slot));

    QCOMPARE(database.recordCount(), dates.size() - 1);
    QVERIFY(!pricesInSlotOrder(database).contains(removed));
    remaining.removeOne(removed);
    QList<double> left = pricesInSlotOrder(database);
    // Both lists are sorted before they are compared, as records of one day may change places when
    // one is removed. The loop below checks the date order separately.
    std::sort(left.begin(), left.end());
    std::sort(remaining.begin(), remaining.end());
    QCOMPARE(left, remaining);
    for (int r = 2; r <= database.recordCount(); ++r) {
        QVERIFY(database.record(r - 1).tradeDate <= database.record(r).tradeDate);
    }
    verifyRecordNumbersAreSlots(database);
    QCOMPARE(database.changedFlag(), 1);
}

void TestFundDatabase::recordsOfAFundCountInSlotOrder() {
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond"});
    for (int i = 0; i < 5; ++i) {
        // Funds alternate as 1, 2, 1, 2, 1 on rising dates, so fund 1 owns slots 1, 3 and 5 and
        // fund 2 owns slots 2 and 4.
        QVERIFY(database.addRecord(purchase(i % 2 + 1, March5.addDays(i), i + 1)));
    }
    QCOMPARE(database.fundRecordCount(1), 3);
    QCOMPARE(database.fundRecordCount(2), 2);
    QCOMPARE(database.slotOfFundRecord(2, 1), 2);
    QCOMPARE(database.slotOfFundRecord(2, 2), 4);
    QCOMPARE(database.slotOfFundRecord(1, 3), 5);
    // Slot numbers start at 1, so 0 can mean that the fund has no such record, whether the
    // position is past its last one or is 0 itself.
    QCOMPARE(database.slotOfFundRecord(2, 3), 0);
    QCOMPARE(database.slotOfFundRecord(1, 0), 0);
}

void TestFundDatabase::sortFundsByNameKeepsEveryRecordWithItsFund_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("single") << QStringList{"Tech"} << QStringList{"Tech"};
    QTest::newRow("three reversed")
        << QStringList{"Tech", "Bond", "Alpha"} << QStringList{"Alpha", "Bond", "Tech"};
    // Names are ordered by character code, not by the rules of a language: B is 66 and b is 98.
    QTest::newRow("capital before small")
        << QStringList{"bond", "Bond"} << QStringList{"Bond", "bond"};
    QTest::newRow("capital Z before small a")
        << QStringList{"alpha", "Zeta"} << QStringList{"Zeta", "alpha"};
    // É has code 201, above Z with 90, so it follows Zinc and does not stand among the names with
    // E.
    QTest::newRow("accents after plain letters") << QStringList{"Éclair", "Eagle", "Zinc", "Ebb"}
                                                 << QStringList{"Eagle", "Ebb", "Zinc", "Éclair"};
    // A full list in reverse order, the largest number of funds the database takes.
    QTest::newRow("eighteen") << QStringList{"R", "Q", "P", "O", "N", "M", "L", "K", "J",
                                             "I", "H", "G", "F", "E", "D", "C", "B", "A"}
                              << QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                             "J", "K", "L", "M", "N", "O", "P", "Q", "R"};
}

void TestFundDatabase::sortFundsByNameKeepsEveryRecordWithItsFund() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    FundDatabase database;
    addFunds(database, names);
    // Two records for every fund, interleaved.
    for (int i = 0; i < 2 * names.size(); ++i) {
        // Rising dates keep each record in the slot where it was added, while the fund numbers go
        // round twice.
        QVERIFY(database.addRecord(purchase(i % names.size() + 1, March5.addDays(i), i + 1)));
    }
    const QStringList owners = fundNamesOfRecords(database);

    SortFundsByName(database);

    QCOMPARE(fundNames(database), sorted);
    // The records keep their slots and only their fund numbers may change. The same names in the
    // same order therefore prove that each number followed its fund to the new row.
    QCOMPARE(fundNamesOfRecords(database), owners);
    verifyFundNumberTexts(database);
}

void TestFundDatabase::addFundStopsAt18() {
    FundDatabase database;
    for (int k = 1; k <= FundDatabase::MaxFunds; ++k) {
        QVERIFY(database.addFund(QString::number(k)));
    }
    QVERIFY(!database.addFund("Nineteen"));
    QCOMPARE(database.fundCount(), FundDatabase::MaxFunds);
    // The last row still holds the eighteenth name, so the refused fund did not overwrite it.
    QCOMPARE(database.fundName(FundDatabase::MaxFunds), QStringLiteral("18"));
}

void TestFundDatabase::removeFundMovesLaterFundsUp_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("removed");
    QTest::newRow("first") << QStringList{"Alpha", "Bond", "Tech"} << "Alpha";
    QTest::newRow("middle") << QStringList{"Alpha", "Bond", "Tech"} << "Bond";
    // The list is not in order at first, and the expected names are sorted: removing a fund also
    // leaves the others sorted by name.
    QTest::newRow("just added, unsorted") << QStringList{"Bond", "Tech", "Alpha"} << "Alpha";
    // Names that a made-up "sorts last" value might not pass.
    QTest::newRow("names at the top of the code page") << QStringList{"ÿÿÿ", "~~~", "zzz"} << "~~~";
    // The list becomes empty, so no later fund is there to move up.
    QTest::newRow("the only fund") << QStringList{"Alpha"} << "Alpha";
}

void TestFundDatabase::removeFundMovesLaterFundsUp() {
    QFETCH(QStringList, names);
    QFETCH(QString, removed);
    FundDatabase database;
    addFunds(database, names);
    // indexOf() counts from 0, fund rows from 1.
    const int removedRow = int(names.indexOf(removed)) + 1;
    int day = 0;
    for (int k = 1; k <= database.fundCount(); ++k) {
        // The fund to be removed stays without records, as removeFund refuses it otherwise. Each
        // other fund gets one, so a wrong renumbering shows up in the owners.
        if (k != removedRow) {
            QVERIFY(database.addRecord(purchase(k, March5.addDays(day++), k)));
        }
    }
    database.setChangedFlag(0);
    const QStringList owners = fundNamesOfRecords(database);

    QVERIFY(database.removeFund(removedRow));

    QStringList expected = names;
    expected.removeOne(removed);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(fundNames(database), expected);
    // The row that held the last fund is empty again, not a leftover copy of the name that moved
    // up.
    QCOMPARE(database.fundName(names.size()), QString());
    QCOMPARE(fundNamesOfRecords(database), owners);
    verifyFundNumberTexts(database);
    // Unlike adding, replacing or removing a record, removing a fund leaves the changed flag
    // alone.
    QCOMPARE(database.changedFlag(), 0);
}

void TestFundDatabase::removeFundRefusesAFundWithRecords() {
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond"});
    QVERIFY(database.addRecord(purchase(2, March5, 1)));
    QVERIFY(!database.removeFund(2));
    // There are only two funds, so row 3 names none and is refused as well.
    QVERIFY(!database.removeFund(3));
    QCOMPARE(fundNames(database), (QStringList{"Alpha", "Bond"}));
    // A refusal must not touch the renumbering either: the record still points to fund 2.
    QCOMPARE(database.record(1).fundNumber, 2);
}

QTEST_GUILESS_MAIN(TestFundDatabase)
#include "tst_fund_database.moc"
