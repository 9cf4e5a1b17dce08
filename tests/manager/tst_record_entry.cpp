#include <QTest>

#include "funds/record_entry.h"
#include "funds/record_listing.h"

// Lets EntryRow serve as a column type in QTest::addColumn and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(EntryRow)

namespace {
// Fixes how dates are read whatever the machine's settings: "3/5/2001" is 5 March, and "31/3/2001"
// has no valid month.
const QLocale English(QStringLiteral("en_US"));
// Marks a row whose type was never chosen. It must differ from the number of every transaction
// type, because entry() compares against it.
constexpr int NoType = -1;

Money money(double value) {
    return Money::fromDouble(value);
}

// Figures are given as a user types them, without a sign. A sale of 100 shares is passed as 100,
// and StoreEntry makes it -100.
EntryRow entry(int type, const QString& date, double price, double shares, double fees,
               double cashDividend) {
    EntryRow row;
    // Without a type the row keeps the default of EntryRow, which validation answers with message
    // 51.
    if (type != NoType) {
        row.type = TransactionType(type);
    }
    row.dateText = date;
    row.price = money(price);
    row.shares = money(shares);
    row.fees = money(fees);
    row.cashDividend = money(cashDividend);
    return row;
}

// The defaults form a row that is accepted, with a book value of 10 × 100 = 1000, so a test that
// is about dates need give nothing else.
EntryRow bought(const QString& date, double price = 10, double shares = 100) {
    return entry(int(TransactionType::Bought), date, price, shares, 0, 0);
}

FundDatabase databaseWithFunds(const QStringList& names) {
    FundDatabase database;
    for (const QString& name : names) {
        database.addFund(name);
    }
    return database;
}

// The 0 before the locale means "add a new record"; a slot number there corrects that slot
// instead. A failed QCOMPARE leaves only this helper, so the calling test runs on with the record
// missing.
void store(FundDatabase& database, const EntryRow& row, int fund) {
    QCOMPARE(int(StoreEntry(database, row, fund, 0, English)), 0);
}

// The trade dates of the records in slot order.
QList<QDate> datesOf(const FundDatabase& database) {
    QList<QDate> dates;
    // Slots count from 1 up to and including recordCount().
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        dates << database.record(slot).tradeDate;
    }
    return dates;
}
}  // namespace

// Each slot ending in _data fills the table for the slot of the same name, which QTest then runs
// once per row. The two names have to stay paired.
class TestRecordEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validatesByTypeRules_data();
    void validatesByTypeRules();
    void storesDerivedSharesAndBookValue_data();
    void storesDerivedSharesAndBookValue();
    void refusalLeavesDatabaseUnchanged_data();
    void refusalLeavesDatabaseUnchanged();
    void recordLimitStopsAddingButNotCorrecting();
    void earlierDateIsStoredFirst();
    void findsRecordByNumberWithinFund_data();
    void findsRecordByNumberWithinFund();
    void correctionRoundTripKeepsRecord_data();
    void correctionRoundTripKeepsRecord();
    void correctedDateMovesRecord();
    void deletesExactlyTheChosenRecord_data();
    void deletesExactlyTheChosenRecord();
    void deletingEmptyFundRenumbersTheOthers();
    void addsFundsUpToTheLimit();
};

void TestRecordEntry::validatesByTypeRules_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("date");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("shares");
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("cashDividend");
    QTest::addColumn<bool>("correcting");
    QTest::addColumn<int>("message");

    // Held as int because the type column is int, which lets NoType stand in the same column.
    const int B = int(TransactionType::Bought), S = int(TransactionType::Sold),
              C = int(TransactionType::CashDividend), D = int(TransactionType::DividendShares),
              F = int(TransactionType::FeeCash), U = int(TransactionType::UnitFee);
    const QString day = "3/5/2001";
    // Both type and date are missing here, and 51 shows that the type is checked first.
    QTest::newRow("no type before no date")
        << NoType << "" << 0.0 << 0.0 << 0.0 << 0.0 << false << 51;
    // The zero figures would be refused as well, so 31 shows that the date is checked before them.
    QTest::newRow("no date before figures") << B << "" << 0.0 << 0.0 << 0.0 << 0.0 << false << 31;
    QTest::newRow("unreadable date")
        << B << "31/3/2001" << 10.0 << 1.0 << 0.0 << 0.0 << false << 30;
    QTest::newRow("bought") << B << day << 10.0 << 100.0 << 50.0 << 0.0 << false << 0;
    // Fees are optional for a purchase, while price and shares are not.
    QTest::newRow("bought without fees") << B << day << 10.0 << 100.0 << 0.0 << 0.0 << false << 0;
    QTest::newRow("bought without shares") << B << day << 10.0 << 0.0 << 0.0 << 0.0 << false << 20;
    QTest::newRow("bought with dividend") << B << day << 10.0 << 1.0 << 0.0 << 5.0 << false << 20;
    QTest::newRow("sold without fees") << S << day << 10.0 << 100.0 << 0.0 << 0.0 << false << 0;
    QTest::newRow("sold without price") << S << day << 0.0 << 100.0 << 0.0 << 0.0 << false << 20;
    // The same figures as the row above. Only the correcting flag differs, and it turns message 20
    // into 29.
    QTest::newRow("sold without price, correcting")
        << S << day << 0.0 << 100.0 << 0.0 << 0.0 << true << 29;
    QTest::newRow("cash dividend") << C << day << 0.0 << 0.0 << 0.0 << 100.0 << false << 0;
    // A figure that does not belong to the type is refused, not ignored.
    QTest::newRow("cash dividend with price")
        << C << day << 1.0 << 0.0 << 0.0 << 100.0 << false << 20;
    QTest::newRow("cash dividend of 0") << C << day << 0.0 << 0.0 << 0.0 << 0.0 << true << 29;
    QTest::newRow("dividend shares") << D << day << 10.0 << 10.0 << 0.0 << 0.0 << false << 0;
    QTest::newRow("dividend shares with fees")
        << D << day << 10.0 << 10.0 << 1.0 << 0.0 << false << 20;
    // A cash fee needs the fees figure and nothing else.
    QTest::newRow("fee cash") << F << day << 0.0 << 0.0 << 25.0 << 0.0 << false << 0;
    QTest::newRow("fee cash with shares") << F << day << 0.0 << 1.0 << 25.0 << 0.0 << false << 20;
    QTest::newRow("unit fee") << U << day << 10.0 << 5.0 << 0.0 << 0.0 << false << 0;
    QTest::newRow("unit fee without price") << U << day << 0.0 << 5.0 << 0.0 << 0.0 << false << 20;
}

void TestRecordEntry::validatesByTypeRules() {
    QFETCH(int, type);
    QFETCH(QString, date);
    QFETCH(double, price);
    QFETCH(double, shares);
    QFETCH(double, fees);
    QFETCH(double, cashDividend);
    QFETCH(bool, correcting);
    QFETCH(int, message);
    // Both sides are plain numbers, so a failure prints the message number that came back.
    QCOMPARE(int(ValidateEntry(entry(type, date, price, shares, fees, cashDividend), correcting,
                               English)),
             message);
}

void TestRecordEntry::storesDerivedSharesAndBookValue_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("shares");
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("cashDividend");
    QTest::addColumn<double>("storedShares");
    QTest::addColumn<double>("bookValue");

    // Fees add to the cost of a purchase: 10 × 100 + 50 = 1050.
    QTest::newRow("bought") << int(TransactionType::Bought) << 10.0 << 100.0 << 50.0 << 0.0 << 100.0
                            << 1050.0;
    // Sold shares are stored negative and the fees reduce the proceeds: 10 × -100 + 50 = -950.
    QTest::newRow("sold") << int(TransactionType::Sold) << 10.0 << 100.0 << 50.0 << 0.0 << -100.0
                          << -950.0;
    // 0.3333 × 3.3333 = 1.11098889, which is rounded to 1.1110; cutting it off would give 1.1109.
    QTest::newRow("bought rounds the product")
        << int(TransactionType::Bought) << 0.3333 << 3.3333 << 0.0 << 0.0 << 3.3333 << 1.1110;
    // A dividend paid out in cash lowers the book value by its amount and leaves the shares at 0.
    QTest::newRow("cash dividend")
        << int(TransactionType::CashDividend) << 0.0 << 0.0 << 0.0 << 100.0 << 0.0 << -100.0;
    QTest::newRow("fee cash") << int(TransactionType::FeeCash) << 0.0 << 0.0 << 25.0 << 0.0 << 0.0
                              << 25.0;
    // Shares received as a dividend raise the share count but cost nothing, so the book value
    // stays 0.
    QTest::newRow("dividend shares")
        << int(TransactionType::DividendShares) << 10.0 << 10.0 << 0.0 << 0.0 << 10.0 << 0.0;
    // A unit fee is paid in shares: 5 typed is stored as -5, with no effect on the book value.
    QTest::newRow("unit fee") << int(TransactionType::UnitFee) << 10.0 << 5.0 << 0.0 << 0.0 << -5.0
                              << 0.0;
}

void TestRecordEntry::storesDerivedSharesAndBookValue() {
    QFETCH(int, type);
    QFETCH(double, price);
    QFETCH(double, shares);
    QFETCH(double, fees);
    QFETCH(double, cashDividend);
    QFETCH(double, storedShares);
    QFETCH(double, bookValue);

    // The record goes to the second of two funds, so a fund number that was ignored or fixed at 1
    // would show.
    FundDatabase database = databaseWithFunds({"Alpha", "Bond"});
    QCOMPARE(int(StoreEntry(database, entry(type, "3/5/2001", price, shares, fees, cashDividend), 2,
                            0, English)),
             0);
    QCOMPARE(database.recordCount(), 1);
    QCOMPARE(database.changedFlag(), 1);
    const TransactionRecord& record = database.record(1);
    QCOMPARE(record.fundNumber, 2);
    QCOMPARE(int(record.type), type);
    QCOMPARE(record.tradeDate, QDate(2001, 3, 5));
    QCOMPARE(record.sharePrice, money(price));
    QCOMPARE(record.shares, money(storedShares));
    QCOMPARE(record.fees, money(fees));
    QCOMPARE(record.cashDividend, money(cashDividend));
    QCOMPARE(record.bookValue, money(bookValue));
    QCOMPARE(record.recordNumber, 1);
}

void TestRecordEntry::refusalLeavesDatabaseUnchanged_data() {
    QTest::addColumn<EntryRow>("row");
    QTest::addColumn<int>("message");
    // The answer when the same row is stored as a correction. It differs from the message for
    // adding only where the figures do not fit the type.
    QTest::addColumn<int>("correctionMessage");
    QTest::newRow("figures do not fit") << bought("3/5/2001", 10, 0) << 20 << 29;
    QTest::newRow("unreadable date") << bought("2/30/2001") << 30 << 30;
    // The product 1e9 × 1e9 = 1e18 is out of range and has to be caught before anything is stored.
    QTest::newRow("book value beyond Money") << bought("3/5/2001", 1e9, 1e9) << 3 << 3;
    // The book value of a unit fee is 0, yet its product of price and shares is still checked.
    QTest::newRow("unit value beyond Money")
        << entry(int(TransactionType::UnitFee), "3/5/2001", 1e9, 1e9, 0, 0) << 3 << 3;
    // Alone it fits; with the fund's first record the book value total would not.
    QTest::newRow("fund total beyond Money") << bought("3/5/2001", 1e7, 5e7) << 3 << 3;
}

// Tries each row twice, as a new record and as a correction of slot 2, and expects both to leave
// no trace.
void TestRecordEntry::refusalLeavesDatabaseUnchanged() {
    QFETCH(EntryRow, row);
    QFETCH(int, message);
    QFETCH(int, correctionMessage);
    FundDatabase database = databaseWithFunds({"Alpha"});
    // This record's book value is 1e7 × 5e7 = 5e14. It stays in the fund during both attempts,
    // because the correction replaces slot 2 and not this one.
    store(database, bought("1/2/2001", 1e7, 5e7), 1);
    store(database, bought("1/3/2001"), 1);
    // The two stores above set the flag, so it is cleared to let the last check show that a
    // refusal does not set it.
    database.setChangedFlag(0);
    // These are copies, not references, so they keep the state from before the attempts.
    const TransactionRecord first = database.record(1), second = database.record(2);

    QCOMPARE(int(StoreEntry(database, row, 1, 0, English)), message);
    QCOMPARE(database.recordCount(), 2);
    QCOMPARE(int(StoreEntry(database, row, 1, 2, English)), correctionMessage);
    QCOMPARE(database.recordCount(), 2);
    QCOMPARE(database.record(1), first);
    QCOMPARE(database.record(2), second);
    QCOMPARE(database.changedFlag(), 0);
}

void TestRecordEntry::recordLimitStopsAddingButNotCorrecting() {
    FundDatabase database = databaseWithFunds({"Alpha"});
    for (int i = 0; i < FundDatabase::MaxRecords; ++i) {
        store(database, bought("3/5/2001"), 1);
    }
    // The row itself is acceptable; only the full database stops it.
    QCOMPARE(int(StoreEntry(database, bought("3/6/2001"), 1, 0, English)), 35);
    QCOMPARE(database.recordCount(), 600);
    QCOMPARE(datesOf(database).count(QDate(2001, 3, 6)), 0);

    // The same row is accepted when it replaces slot 1, because the count does not grow.
    QCOMPARE(int(StoreEntry(database, bought("3/6/2001"), 1, 1, English)), 0);
    QCOMPARE(database.recordCount(), 600);
    // The corrected record is now dated after the 599 others, so it has moved from the first slot
    // to the last.
    QCOMPARE(database.record(600).tradeDate, QDate(2001, 3, 6));
}

void TestRecordEntry::earlierDateIsStoredFirst() {
    FundDatabase database = databaseWithFunds({"Alpha"});
    store(database, bought("3/5/2001", 1), 1);
    store(database, bought("4/5/2001", 2), 1);
    // Entered last but dated first. Its price of 3 identifies it once it has moved to slot 1.
    store(database, bought("1/5/2001", 3), 1);
    QCOMPARE(datesOf(database),
             QList<QDate>({QDate(2001, 1, 5), QDate(2001, 3, 5), QDate(2001, 4, 5)}));
    QCOMPARE(database.record(1).sharePrice, money(3));
    QCOMPARE(database.slotOfFundRecord(1, 1), 1);
}

void TestRecordEntry::findsRecordByNumberWithinFund_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("number");  // 0: no record chosen

    QTest::newRow("first") << "1" << 1;
    QTest::newRow("last") << "4" << 4;
    // Halves go to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
    QTest::newRow("half down to even") << "2.5" << 2;
    QTest::newRow("half up to even") << "3.5" << 4;
    QTest::newRow("one and a half") << "1.5" << 2;
    // 0.5 rounds to 0, and no record has that number.
    QTest::newRow("half to zero") << "0.5" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("beyond the fund") << "5" << 0;
    QTest::newRow("negative") << "-1" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("too large for a count") << "99999999" << 0;
    // A 1 followed by 400 zeros is beyond the largest double, about 1.8e308, and must be turned
    // down like any other bad number.
    QTest::newRow("too large for a double") << "1" + QString(400, u'0') << 0;
}

void TestRecordEntry::findsRecordByNumberWithinFund() {
    QFETCH(QString, typed);
    QFETCH(int, number);

    // Fund 2's records are 1..4 by price, between fund 1's records.
    FundDatabase database = databaseWithFunds({"Alpha", "Bond"});
    // Fund 1 gets the even days 2 to 8 and fund 2 the odd days 3 to 9, so the slots alternate.
    // Record 3 of fund 2, for instance, is in slot 6, and confusing number with slot would find
    // the wrong price.
    for (int i = 1; i <= 4; ++i) {
        store(database, bought(QStringLiteral("3/%1/2001").arg(2 * i), 100 + i), 1);
        store(database, bought(QStringLiteral("3/%1/2001").arg(2 * i + 1), i), 2);
    }
    const FundRecordChoice choice = findFundRecord(database, 2, typed);
    // When nothing is chosen, slot 0 is the sign to go by; the number is not looked at.
    if (number == 0) {
        QCOMPARE(choice.slot, 0);
        return;
    }
    QCOMPARE(choice.number, number);
    QVERIFY(choice.slot != 0);
    QCOMPARE(database.record(choice.slot).fundNumber, 2);
    QCOMPARE(database.record(choice.slot).sharePrice, money(number));
}

void TestRecordEntry::correctionRoundTripKeepsRecord_data() {
    QTest::addColumn<EntryRow>("row");
    // Shares as the row shows them, without the stored sign: a sale held as -100 is shown as 100.
    QTest::addColumn<double>("shownShares");
    QTest::newRow("sold") << entry(int(TransactionType::Sold), "3/5/2001", 10, 100, 50, 0) << 100.0;
    QTest::newRow("unit fee") << entry(int(TransactionType::UnitFee), "3/5/2001", 10, 5, 0, 0)
                              << 5.0;
    QTest::newRow("bought") << entry(int(TransactionType::Bought), "3/5/2001", 10, 100, 50, 0)
                            << 100.0;
    QTest::newRow("cash dividend")
        << entry(int(TransactionType::CashDividend), "3/5/2001", 0, 0, 0, 100) << 0.0;
}

// Storing a record's correction row unchanged gives back the same record.
void TestRecordEntry::correctionRoundTripKeepsRecord() {
    QFETCH(EntryRow, row);
    QFETCH(double, shownShares);
    FundDatabase database = databaseWithFunds({"Alpha"});
    store(database, row, 1);
    const TransactionRecord before = database.record(1);

    const EntryRow shown = correctionRowOf(before, English);
    QCOMPARE(shown.shares, money(shownShares));
    QCOMPARE(shown.type, row.type);
    QCOMPARE(shown.dateText, "3/5/2001");
    // Cleared so that the last check proves that even a correction without changes sets the flag.
    database.setChangedFlag(0);
    QCOMPARE(int(StoreEntry(database, shown, 1, 1, English)), 0);
    QCOMPARE(database.record(1), before);
    QCOMPARE(database.changedFlag(), 1);
}

void TestRecordEntry::correctedDateMovesRecord() {
    FundDatabase database = databaseWithFunds({"Alpha"});
    for (int i = 1; i <= 3; ++i) {
        store(database, bought(QStringLiteral("3/%1/2001").arg(i), i), 1);
    }
    const FundRecordChoice second = findFundRecord(database, 1, "2");
    // Starts from the stored record, so that only the date differs when it is stored again.
    EntryRow row = correctionRowOf(database.record(second.slot), English);
    row.dateText = "2/1/2001";
    QCOMPARE(int(StoreEntry(database, row, 1, second.slot, English)), 0);
    QCOMPARE(database.recordCount(), 3);
    // Price 2 marks the corrected record, now first by date; the record priced 1 has moved down to
    // slot 2.
    QCOMPARE(database.record(1).sharePrice, money(2));
    QCOMPARE(database.record(1).tradeDate, QDate(2001, 2, 1));
    QCOMPARE(database.record(2).sharePrice, money(1));
}

void TestRecordEntry::deletesExactlyTheChosenRecord_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("first") << "1";
    QTest::newRow("middle") << "2";
    // By date the fund's records are the two of 5 March, then 2101, then 9999, so number 4 is the
    // one dated 12/31/9999.
    QTest::newRow("dated far ahead") << "4";
}

// Records dated on the last day a file can hold and many decades ahead must not disturb which
// record goes.
void TestRecordEntry::deletesExactlyTheChosenRecord() {
    QFETCH(QString, typed);
    FundDatabase database = databaseWithFunds({"Alpha", "Bond"});
    const QStringList dates = {"3/5/2001", "3/5/2001", "12/31/9999", "1/1/2101"};
    // Each date is used once per fund, which gives eight records with eight different prices.
    for (int i = 0; i < dates.size(); ++i) {
        store(database, bought(dates[i], i + 1), 1);
        store(database, bought(dates[i], 10 + i), 2);
    }
    const FundRecordChoice choice = findFundRecord(database, 1, typed);
    QVERIFY(choice.slot != 0);
    QList<TransactionRecord> expected;
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        if (slot != choice.slot) {
            expected << database.record(slot);
        }
    }
    database.setChangedFlag(0);

    QVERIFY(database.removeRecord(choice.slot));
    QCOMPARE(database.recordCount(), 7);
    QCOMPARE(database.changedFlag(), 1);
    for (int slot = 1; slot <= 7; ++slot) {
        TransactionRecord record = database.record(slot);
        // Testing slot 1 first keeps record(0) from being asked for.
        QVERIFY(slot == 1 || database.record(slot - 1).tradeDate <= record.tradeDate);
        QCOMPARE(record.recordNumber, slot);
        // Same-day records may change places; each remaining record is still there once.
        const auto found = std::find_if(expected.begin(), expected.end(), [&](auto e) {
            // The parameter is a copy, so its number can be adjusted: numbers close up after a
            // deletion and must not count as a difference.
            e.recordNumber = record.recordNumber;
            return e == record;
        });
        QVERIFY(found != expected.end());
        // A matched record is taken out so that it cannot match twice. Seven matches therefore use
        // up all seven expected records.
        expected.erase(found);
    }
}

void TestRecordEntry::deletingEmptyFundRenumbersTheOthers() {
    FundDatabase database = databaseWithFunds({"Alpha", "Bond", "Tech"});
    store(database, bought("3/5/2001", 1), 1);
    store(database, bought("3/6/2001", 3), 3);
    database.setChangedFlag(0);

    QVERIFY(database.removeFund(2));
    QCOMPARE(database.fundCount(), 2);
    QCOMPARE(database.fundName(1), "Alpha");
    QCOMPARE(database.fundName(2), "Tech");
    QCOMPARE(database.record(1).fundNumber, 1);
    // This record was stored for fund 3, which became fund 2 when the empty one was removed.
    QCOMPARE(database.record(2).fundNumber, 2);
    QCOMPARE(ListFundRecords(database, 2, English).count("Bought "), 1);
    // Removing a fund leaves the flag alone, whereas removeRecord sets it to 1.
    QCOMPARE(database.changedFlag(), 0);
}

void TestRecordEntry::addsFundsUpToTheLimit() {
    FundDatabase database;
    // A lone "1" is treated like an empty name and adds no fund.
    QCOMPARE(addFundNamed(database, "1"), AddFundResult::NothingTyped);
    QCOMPARE(addFundNamed(database, ""), AddFundResult::NothingTyped);
    QCOMPARE(database.fundCount(), 0);
    for (int k = 1; k <= FundDatabase::MaxFunds; ++k) {
        QCOMPARE(addFundNamed(database, QStringLiteral("Fund %1").arg(k)), AddFundResult::Added);
        // A new fund takes the highest number, so its name is found at fundCount().
        QCOMPARE(database.fundName(database.fundCount()), QStringLiteral("Fund %1").arg(k));
    }
    QCOMPARE(addFundNamed(database, "Fund 19"), AddFundResult::LimitReached);
    QCOMPARE(database.fundCount(), 18);
}

// Runs with a core application only, which is enough because no widget is created here.
QTEST_GUILESS_MAIN(TestRecordEntry)
#include "tst_record_entry.moc"
