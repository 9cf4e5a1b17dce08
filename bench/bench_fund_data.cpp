// The fund database at capacity, 18 funds and 600 records: reading and writing the TQD file and
// the two shell sorts.
#include <QTemporaryDir>
#include <QTest>

#include "manager/fund_database.h"
#include "manager/tqd_file.h"

namespace {

// Funds added in reverse name order and records in scrambled dates, many on the same day, so
// both sorts have their full work to do.
FundDatabase fullDatabase() {
    FundDatabase database;
    // Counting down adds "Fund 18" first and "Fund 01" last. The number is padded to two digits,
    // so text order matches number order ("Fund 02" before "Fund 10").
    for (int k = FundDatabase::MaxFunds; k >= 1; --k) {
        database.addFund(QStringLiteral("Fund %1 Growth and Income").arg(k, 2, 10, QChar('0')));
    }
    const QDate first(1995, 1, 1);
    // Funds take turns, so funds 1 to 6 get 34 records and the others 33. Day offsets jump about
    // and are cut to multiples of three: r = 1 gives 7919 % 4000 = 3919, then 3918.
    for (int r = 0; r < FundDatabase::MaxRecords; ++r) {
        const Money price = Money::fromRaw(100000 + r * 1237);
        const Money shares = Money::fromRaw(2500 + r * 331);
        const Money fees = Money::fromRaw(99500);
        database.loadRecord({
            .fundNumber = std::int16_t(r % FundDatabase::MaxFunds + 1),
            .sharePrice = price,
            .shares = shares,
            .fees = fees,
            .cashDividend = Money(),
            .bookValue = price * shares + fees,
            .type = TransactionType::Bought,
            .tradeDate = first.addDays((r * 7919) % 4000 / 3 * 3),
        });
    }
    return database;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its own database, so none
// depends on another having run.
class BenchFundData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readFromMemory();
    void readFile();
    void writeToMemory();
    void writeFile();
    void sortRecordsByDate();
    void sortFundsByName();
};

void BenchFundData::readFromMemory() {
    const QByteArray bytes = tqdBytes(fullDatabase());
    FundDatabase database;
    // The body may run many times, so the bytes are made beforehand, and later passes read into a
    // database that is already filled.
    QBENCHMARK {
        QVERIFY(readTqd(bytes, database));
    }
    // Checks that repeated reads into the same object still leave exactly one set of records.
    QCOMPARE(database.recordCount(), FundDatabase::MaxRecords);
}

void BenchFundData::readFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Full.TQD");
    FundDatabase database = fullDatabase();
    QVERIFY(writeTqdFile(path, database));
    QBENCHMARK {
        QVERIFY(readTqdFile(path, database));
    }
}

void BenchFundData::writeToMemory() {
    const FundDatabase database = fullDatabase();
    qsizetype size = 0;
    QBENCHMARK {
        size = tqdBytes(database).size();
    }
    QVERIFY(size > 0);
}

void BenchFundData::writeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Full.TQD");
    FundDatabase database = fullDatabase();
    // Passes after the first write to a path that already exists.
    QBENCHMARK {
        QVERIFY(writeTqdFile(path, database));
    }
}

void BenchFundData::sortRecordsByDate() {
    const FundDatabase unsorted = fullDatabase();
    FundDatabase database;
    // The sort works in place, so without a new copy each later pass would sort records already in
    // order.
    QBENCHMARK {
        database = unsorted;  // a copy of fixed tables, small beside the sort
        SortRecordsByDate(database);
    }
    QVERIFY(database.record(1).tradeDate <= database.record(FundDatabase::MaxRecords).tradeDate);
}

void BenchFundData::sortFundsByName() {
    const FundDatabase unsorted = fullDatabase();
    FundDatabase database;
    QBENCHMARK {
        database = unsorted;
        SortFundsByName(database);
    }
    // Strictly less, since the fund names all differ; the date check above must allow equal days.
    QVERIFY(database.fundName(1) < database.fundName(FundDatabase::MaxFunds));
}

// The guiless main creates a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(BenchFundData)
#include "bench_fund_data.moc"
