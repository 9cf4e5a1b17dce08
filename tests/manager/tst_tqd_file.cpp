#include <sys/resource.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "../support/file_bytes.h"
#include "../support/file_size_limit.h"
#include "../support/fund_fixtures.h"
#include "funds/tqd_file.h"

namespace {

// Funds Alpha and Bond with a purchase, a sale and a cash dividend.
FundDatabase alphaAndBond() {
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond"});
    using T = TransactionType;
    database.addRecord(enteredRecord(1, T::Bought, QDate(2001, 3, 5), 10, 100, 50));
    // The sale is entered with 100 shares but stored with -100, and its book value is -(10 x 100)
    // + 50 = -950. The purchase above gives 10 x 100 + 50 = 1050.
    database.addRecord(enteredRecord(2, T::Sold, QDate(2001, 3, 6), 10, 100, 50));
    database.addRecord(enteredRecord(1, T::CashDividend, QDate(2001, 12, 10), 0, 0, 0, 25));
    return database;
}

// The exact bytes for alphaAndBond. The first line starts with the record count and then the fund
// count. Each record line holds fund number, share price, shares, fees, cash dividend, book value,
// type letter and date. Changing either this constant or alphaAndBond means changing the other,
// since several tests treat them as equal.
const QByteArray AlphaAndBondFile =
    "3,2,\"All Records\",\"31\"\r\n"
    "\"Alpha\",\" 1\"\r\n"
    "\"Bond\",\" 2\"\r\n"
    "1,10,100,50,0,1050,\"B\",#2001-03-05#\r\n"
    "2,10,-100,50,0,-950,\"S\",#2001-03-06#\r\n"
    "1,0,0,0,25,-25,\"C\",#2001-12-10#\r\n";

// Compares funds and records, both numbered from 1, but not the database name or the changed flag,
// which the tests check themselves where they matter. The counts are compared first so that the
// loops stay within both databases. A failing QCOMPARE leaves this helper and marks the test as
// failed, but the calling test function goes on.
void verifySameContent(const FundDatabase& actual, const FundDatabase& expected) {
    QCOMPARE(actual.fundCount(), expected.fundCount());
    for (int k = 1; k <= expected.fundCount(); ++k) {
        QCOMPARE(actual.fundName(k), expected.fundName(k));
        QCOMPARE(actual.fundNumberText(k), expected.fundNumberText(k));
    }
    QCOMPARE(actual.recordCount(), expected.recordCount());
    for (int r = 1; r <= expected.recordCount(); ++r) {
        QCOMPARE(actual.record(r), expected.record(r));
    }
}

// A database with something in it, so that a failed read visibly empties it.
FundDatabase filledDatabase() {
    FundDatabase database = alphaAndBond();
    database.setDatabaseName("Earlier.TQD");
    database.setChangedFlag(1);
    return database;
}

// Empty means no funds, no records and no name. The row for all records is not a fund and keeps
// its title even then.
void verifyEmpty(const FundDatabase& database) {
    QCOMPARE(database.fundCount(), 0);
    QCOMPARE(database.recordCount(), 0);
    QCOMPARE(database.fundName(1), QString());
    QCOMPARE(database.databaseName(), QString());
    QCOMPARE(database.fundName(FundDatabase::AllRecordsRow), QStringLiteral("All Records"));
}


}  // namespace

class TestTqdFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void writesTheFileByteForByte();
    void writesMoneyInPlainForm_data();
    void writesMoneyInPlainForm();
    void readsNumbersLeniently_data();
    void readsNumbersLeniently();
    void roundTripKeepsFundsRecordsAndDates();
    void fundWithoutRecordsRoundTrips();
    void accentsAndEuroSurviveInCodePage1252();
    void charactersTheFileCannotHoldBecomeQuestionMarks();
    void saveRefusesANameTheFileCannotKeep_data();
    void saveRefusesANameTheFileCannotKeep();
    void readsFixtureFiles_data();
    void readsFixtureFiles();
    void recordsOffTheirTypeAreKeptAsTheyAre();
    void readsAnyLayoutOfFields_data();
    void readsAnyLayoutOfFields();
    void malformedBytesFailAndLeaveTheDatabaseEmpty_data();
    void malformedBytesFailAndLeaveTheDatabaseEmpty();
    void unreadablePathsFailAndLeaveTheDatabaseEmpty_data();
    void unreadablePathsFailAndLeaveTheDatabaseEmpty();
    void saveReplacesTheEarlierFile();
    void failedSaveKeepsTheEarlierFileAndChangedFlag_data();
    void failedSaveKeepsTheEarlierFileAndChangedFlag();
    void sampleDatabaseIsComplete();

private:
    // Lives as long as the test object, so the tests share this folder and each uses its own file
    // names in it. The folder is removed with the object.
    QTemporaryDir m_dir;
};

// Runs once, before the other test and data functions, so the pipe exists when the row for a pipe
// nobody writes to is tried.
void TestTqdFile::initTestCase() {
    // Opening it for reading would wait for a writer.
    QCOMPARE(mkfifo(QFile::encodeName(m_dir.filePath("Pipe.TQD")).constData(), 0600), 0);
}

void TestTqdFile::writesTheFileByteForByte() {
    QCOMPARE(tqdBytes(alphaAndBond()), AlphaAndBondFile);
    // A database without funds still writes its first line, with both counts at 0.
    QCOMPARE(tqdBytes(FundDatabase()), QByteArray("0,0,\"All Records\",\"31\"\r\n"));
}

// The raw value of Money counts ten-thousandths, so 10500000 stands for 1050 and 2500 for .25. The
// two extremes are the largest 64-bit value and its negative. The one further negative value that
// 64 bits can hold is outside the range, and the malformed rows below expect it to be refused.
void TestTqdFile::writesMoneyInPlainForm_data() {
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("whole") << qint64(10500000) << QByteArray("1050");
    QTest::newRow("negative whole") << qint64(-9500000) << QByteArray("-950");
    QTest::newRow("no trailing zeros") << qint64(125000) << QByteArray("12.5");
    QTest::newRow("no zero before the period") << qint64(2500) << QByteArray(".25");
    QTest::newRow("smallest negative step") << qint64(-1) << QByteArray("-.0001");
    QTest::newRow("zero") << qint64(0) << QByteArray("0");
    QTest::newRow("ten") << qint64(100000) << QByteArray("10");
    QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                             << QByteArray("922337203685477.5807");
    QTest::newRow("most negative")
        << -std::numeric_limits<qint64>::max() << QByteArray("-922337203685477.5807");
}

void TestTqdFile::writesMoneyInPlainForm() {
    QFETCH(qint64, raw);
    QFETCH(QByteArray, written);
    FundDatabase database;
    database.addFund("Alpha");
    TransactionRecord record = purchase(1, QDate(2001, 3, 5), 10);
    // The figure is set as a raw count instead of through a double, which cannot hold all 19
    // digits of the extremes exactly.
    record.shares = Money::fromRaw(raw);
    QVERIFY(database.loadRecord(record));
    // Entry 0 is the line with the counts, entry 1 the fund and entry 2 the record. Within the
    // record, field 2 is the number of shares, after fund number and share price.
    const QByteArray line = tqdBytes(database).split('\n').at(2);
    QCOMPARE(line.split(',').at(2), written);

    FundDatabase readBack;
    QVERIFY(readTqd(tqdBytes(database), readBack));
    QCOMPARE(readBack.record(1).shares.raw(), raw);
}

void TestTqdFile::readsNumbersLeniently_data() {
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<qint64>("raw");
    QTest::newRow("zero before the period") << QByteArray("0.25") << qint64(2500);
    QTest::newRow("trailing period") << QByteArray("7.") << qint64(70000);
    QTest::newRow("leading zeros") << QByteArray("007") << qint64(70000);
    QTest::newRow("plus sign") << QByteArray("+3") << qint64(30000);
    // Decimals beyond the fourth are rounded, and an exact half goes to the even neighbour:
    // 1.00005 is 10000.5 steps and becomes 10000, while 1.00015 is 10001.5 steps and becomes
    // 10002. Anything above the half goes up, so the digits after the fifth decimal count too.
    QTest::newRow("fifth decimal half, to even below") << QByteArray("1.00005") << qint64(10000);
    QTest::newRow("fifth decimal half, to even above") << QByteArray("1.00015") << qint64(10002);
    QTest::newRow("just above half") << QByteArray("1.000050001") << qint64(10001);
}

void TestTqdFile::readsNumbersLeniently() {
    QFETCH(QByteArray, written);
    QFETCH(qint64, raw);
    // The written form takes the place of the shares. The book value stays 1 whatever the shares
    // are, and the record must still be accepted, so reading does not demand that the figures
    // agree with each other.
    const QByteArray file = "1,1,\"All Records\",\"31\"\r\n\"Alpha\",\" 1\"\r\n1,10," + written +
                            ",0,0,1,\"B\",#2001-03-05#\r\n";
    FundDatabase database;
    QVERIFY(readTqd(file, database));
    QCOMPARE(database.record(1).shares.raw(), raw);
}

void TestTqdFile::roundTripKeepsFundsRecordsAndDates() {
    FundDatabase written;
    addFunds(written, {"Alpha", "Bond", "Cedar"});
    using T = TransactionType;
    const QDate day(1999, 12, 31);
    // The records mix funds, all six types and dates that are out of order. The figures use all
    // four decimals, down to the smallest amount of .0001, and the dates reach from year 1 to year
    // 9999, the ends of what a four-digit year can express.
    written.addRecord(enteredRecord(3, T::Bought, day, 12.3456, 0.25, 9.99));
    written.addRecord(enteredRecord(1, T::Sold, day.addDays(400), 0.0001, 1234567.8901, 1));
    written.addRecord(enteredRecord(2, T::CashDividend, day.addDays(-3), 0, 0, 0, 0.01));
    written.addRecord(enteredRecord(3, T::DividendShares, day, 0.0001, 900));
    written.addRecord(enteredRecord(1, T::FeeCash, QDate(1, 1, 1), 0, 0, 4.5));
    written.addRecord(enteredRecord(2, T::UnitFee, QDate(9999, 12, 31), 20, 3.75));
    const QString path = m_dir.filePath("RoundTrip.TQD");
    QVERIFY(writeTqdFile(path, written));

    FundDatabase read;
    // Set before reading, so that a read which cleared the flag would be noticed below.
    read.setChangedFlag(1);
    const TqdResult result = readTqdFile(path, read);
    QVERIFY2(result, qPrintable(result.reason));
    verifySameContent(read, written);
    QCOMPARE(read.changedFlag(), 1);  // opening a file neither sets nor clears it
    // The name is the last part of the path, without the folder.
    QCOMPARE(read.databaseName(), QStringLiteral("RoundTrip.TQD"));
    QCOMPARE(contentOf(path), tqdBytes(read));
}

void TestTqdFile::fundWithoutRecordsRoundTrips() {
    FundDatabase written = alphaAndBond();
    // The third fund appears in the list of funds but in no record line, so it can only survive
    // through its own line.
    written.addFund("Empty");
    FundDatabase read;
    QVERIFY(readTqd(tqdBytes(written), read));
    verifySameContent(read, written);
    QCOMPARE(read.fundRecordCount(3), 0);
}

void TestTqdFile::accentsAndEuroSurviveInCodePage1252() {
    FundDatabase written;
    addFunds(written, {QStringLiteral("Café Société"), QStringLiteral("Müller Grün"),
                       QStringLiteral("€uro Zins")});
    const QByteArray bytes = tqdBytes(written);
    // In code page 1252 é is the byte E9, ü is FC and the euro sign is 80. UTF-8 would need two or
    // three bytes for each, and Latin-1 has no euro sign, so these checks tell the encodings
    // apart.
    QVERIFY(bytes.contains("\"Caf\xE9 Soci\xE9t\xE9\""));
    QVERIFY(bytes.contains("\"M\xFCller Gr\xFCn\""));
    QVERIFY(bytes.contains("\"\x80uro Zins\""));
    FundDatabase read;
    QVERIFY(readTqd(bytes, read));
    verifySameContent(read, written);
}

void TestTqdFile::charactersTheFileCannotHoldBecomeQuestionMarks() {
    FundDatabase written;
    addFunds(written, {QStringLiteral("Say \"Ω\"\tnow")});
    const QByteArray bytes = tqdBytes(written);
    // Both double quotes, the Greek letter and the tab turn into one question mark each, four in a
    // row. tqdBytes replaces such characters silently; writeTqdFile refuses them, as the next test
    // shows.
    QVERIFY(bytes.contains("\"Say ????now\""));
    FundDatabase read;
    QVERIFY(readTqd(bytes, read));
    QCOMPARE(read.fundName(1), QStringLiteral("Say ????now"));
}

void TestTqdFile::saveRefusesANameTheFileCannotKeep_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("character");
    // The name holds several characters outside the code page, and the one expected in the report
    // is the first.
    QTest::newRow("Greek and Japanese") << QStringLiteral("Fonds Ω 日本") << QStringLiteral("Ω");
    // This character takes two UTF-16 units in a QString. The report has to carry both, because
    // half of the pair would not compare equal.
    QTest::newRow("beyond the Basic Multilingual Plane")
        << QStringLiteral("Fund \U0001F600") << QStringLiteral("\U0001F600");
    QTest::newRow("double quote") << QStringLiteral("The \"Best\" Fund") << QStringLiteral("\"");
    QTest::newRow("tab") << QStringLiteral("Tab\there") << QStringLiteral("\t");
}

void TestTqdFile::saveRefusesANameTheFileCannotKeep() {
    QFETCH(QString, name);
    QFETCH(QString, character);
    const QString path = m_dir.filePath("Kept.TQD");
    QVERIFY(writeFile(path, AlphaAndBondFile));
    FundDatabase database = filledDatabase();
    // This fund must not be blamed: the result has to name the other one.
    database.addFund(QStringLiteral("Zinc €"));  // the euro sign is in the code page
    database.addFund(name);

    const TqdSaveResult result = writeTqdFile(path, database);
    QCOMPARE(result.failure, SaveFailure::UnkeptCharacter);
    QCOMPARE(result.fundName, name);
    QCOMPARE(result.character, character);
    // A refused save touches neither side: the file keeps its earlier bytes, and the database
    // keeps its name and its changed flag of 1.
    QCOMPARE(contentOf(path), AlphaAndBondFile);
    QCOMPARE(database.changedFlag(), 1);
    QCOMPARE(database.databaseName(), QStringLiteral("Earlier.TQD"));
}

void TestTqdFile::readsFixtureFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("ignoredLines");
    // For files that open, the last two columns give the records kept and the lines passed over
    // after the announced number of records. An end-of-file mark after the last record is not
    // counted as such a line, but one that comes earlier makes the read fail.
    QTest::newRow("as written") << "alpha_and_bond.tqd" << true << 3 << 0;
    QTest::newRow("end-of-file mark after the last line")
        << "end_of_file_mark.tqd" << true << 3 << 0;
    QTest::newRow("end-of-file marks after the last field")
        << "end_of_file_mark_after_last_field.tqd" << true << 3 << 0;
    QTest::newRow("lines after the counted records") << "lines_after_records.tqd" << true << 1 << 2;
    QTest::newRow("figures off their type") << "figures_off_their_type.tqd" << true << 4 << 0;
    QTest::newRow("fewer records than announced") << "truncated.tqd" << false << 0 << 0;
    QTest::newRow("end-of-file mark before the last record")
        << "end_of_file_mark_inside_records.tqd" << false << 0 << 0;
    QTest::newRow("end-of-file mark inside a figure")
        << "end_of_file_mark_inside_a_field.tqd" << false << 0 << 0;
    QTest::newRow("19 funds") << "nineteen_funds.tqd" << false << 0 << 0;
    QTest::newRow("record of no fund") << "record_outside_the_funds.tqd" << false << 0 << 0;
    QTest::newRow("unknown type letter") << "unknown_type_letter.tqd" << false << 0 << 0;
}

void TestTqdFile::readsFixtureFiles() {
    QFETCH(QString, file);
    QFETCH(bool, opens);
    QFETCH(int, records);
    QFETCH(int, ignoredLines);
    FundDatabase database = filledDatabase();
    const TqdResult result = readTqdFile(QStringLiteral(FIXTURES) + u'/' + file, database);
    // Success is compared with what the row expects, in either direction, and the reason is
    // printed when the two differ.
    QVERIFY2(bool(result) == opens, qPrintable(result.reason));
    QCOMPARE(database.recordCount(), records);
    QCOMPARE(result.ignoredLines, ignoredLines);
    if (!opens) {
        // The database was filled before the read, so this shows that a failed read clears it
        // instead of leaving the earlier funds or a part of the new ones.
        verifyEmpty(database);
        return;
    }
    QCOMPARE(database.databaseName(), file);
    // What was read writes back as the counted lines alone, and reads back the same.
    FundDatabase readBack;
    const TqdResult again = readTqd(tqdBytes(database), readBack);
    QVERIFY(again);
    QCOMPARE(again.ignoredLines, 0);
    verifySameContent(readBack, database);
}

// Figures that do not suit a record's type are neither dropped nor recalculated on reading. The
// fee record, for instance, keeps its share price of 2 although its book value of 5 comes from the
// fees alone.
void TestTqdFile::recordsOffTheirTypeAreKeptAsTheyAre() {
    FundDatabase database;
    QVERIFY(readTqdFile(QStringLiteral(FIXTURES "/figures_off_their_type.tqd"), database));
    struct Expected {
        TransactionType type;
        double price, shares, fees, cashDividend, bookValue;
    };
    using T = TransactionType;
    const Expected expected[] = {
        {T::FeeCash, 2, 0, 5, 0, 5},
        {T::CashDividend, 3, 0, 0, 25, -25},
        {T::DividendShares, 4, 10, 0, 0, 40},
        {T::UnitFee, 0, -5, 0, 0, 0},
    };
    QCOMPARE(database.recordCount(), 4);
    for (int r = 1; r <= 4; ++r) {
        const TransactionRecord& record = database.record(r);
        const Expected& e = expected[r - 1];
        QCOMPARE(record.type, e.type);
        QCOMPARE(record.sharePrice, Money::fromDouble(e.price));
        QCOMPARE(record.shares, Money::fromDouble(e.shares));
        QCOMPARE(record.fees, Money::fromDouble(e.fees));
        QCOMPARE(record.cashDividend, Money::fromDouble(e.cashDividend));
        QCOMPARE(record.bookValue, Money::fromDouble(e.bookValue));
        // Record numbers follow the position in the file, starting at 1.
        QCOMPARE(record.recordNumber, r);
    }
}

void TestTqdFile::readsAnyLayoutOfFields_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray lineFeeds = AlphaAndBondFile;
    lineFeeds.replace("\r\n", "\n");
    QByteArray oneLine = AlphaAndBondFile;
    // Commas and line ends separate fields equally well, so the whole file can stand on one line.
    // The final line end has become a comma too, and chop removes it so that no empty field
    // follows the last date.
    oneLine.replace("\r\n", ",");
    oneLine.chop(1);
    QByteArray blanks = AlphaAndBondFile;
    // The blanks go outside the quotes, since no quoted text here contains a comma or a line end.
    // Blanks within quotes, as in " 1", belong to the text.
    blanks.replace(",", ",  \t").replace("\r\n", " \r\n   ");
    QByteArray lineBreaksForCommas = AlphaAndBondFile;
    lineBreaksForCommas.replace(",", "\r\n");
    QByteArray leadingZeros = AlphaAndBondFile;
    // Matches the share price in the purchase and the sale, giving 010.0, which must still be read
    // as 10.
    leadingZeros.replace(",10,", ",010.0,");
    QTest::newRow("as written") << AlphaAndBondFile;
    QTest::newRow("line feeds only") << lineFeeds;
    QTest::newRow("everything on one line") << oneLine;
    QTest::newRow("blanks around fields") << blanks;
    QTest::newRow("a line break for every comma") << lineBreaksForCommas;
    QTest::newRow("no final line end") << AlphaAndBondFile.chopped(2);
    QTest::newRow("trailing empty lines") << AlphaAndBondFile + "\r\n\r\n";
    QTest::newRow("zeros around the figures") << leadingZeros;
}

void TestTqdFile::readsAnyLayoutOfFields() {
    QFETCH(QByteArray, bytes);
    FundDatabase read;
    const TqdResult result = readTqd(bytes, read);
    QVERIFY2(result, qPrintable(result.reason));
    verifySameContent(read, alphaAndBond());
}

void TestTqdFile::malformedBytesFailAndLeaveTheDatabaseEmpty_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Announces one record and one fund, so a row adds a single damaged record to it. The line in
    // record is well formed and serves where the damage lies earlier.
    const QByteArray header = "1,1,\"All Records\",\"31\"\r\n\"Alpha\",\" 1\"\r\n";
    const QByteArray record = "1,10,100,50,0,1050,\"B\",#2001-03-05#\r\n";
    QByteArray garbage;
    for (int i = 0; i < 512; ++i) {
        // The step of 37 is odd, so 256 consecutive values of i produce each byte value once, and
        // 512 produce each twice. The sequence is the same in every run, so a failure can be
        // repeated.
        garbage.append(char((i * 37 + 11) % 256));
    }
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n");
    QTest::newRow("fewer records than announced")
        << AlphaAndBondFile.left(AlphaAndBondFile.lastIndexOf("1,0,0"));
    QTest::newRow("fewer funds than announced") << QByteArray(
        "0,2,\"All Records\",\"31\"\r\n"
        "\"Alpha\",\" 1\"\r\n");
    QTest::newRow("ends inside a record") << header + "1,10,100";
    QTest::newRow("601 records") << QByteArray("601,1,\"All Records\",\"31\"\r\n") + header;
    QTest::newRow("19 funds") << QByteArray("0,19,\"All Records\",\"31\"\r\n");
    QTest::newRow("negative count") << QByteArray("-1,0,\"All Records\",\"31\"\r\n");
    QTest::newRow("fractional count") << QByteArray("0.5,0,\"All Records\",\"31\"\r\n");
    QTest::newRow("count in quotes") << QByteArray("\"0\",0,\"All Records\",\"31\"\r\n");
    QTest::newRow("unquoted text") << QByteArray("0,0,All Records,\"31\"\r\n");
    QTest::newRow("letter in a number") << header + "1,10,1x0,50,0,1050,\"B\",#2001-03-05#";
    QTest::newRow("empty number") << header + "1,10,,50,0,1050,\"B\",#2001-03-05#";
    QTest::newRow("lone sign") << header + "1,10,-,50,0,1050,\"B\",#2001-03-05#";
    QTest::newRow("exponent") << header + "1,10,1E2,50,0,1050,\"B\",#2001-03-05#";
    QTest::newRow("two periods") << header + "1,10,1.0.0,50,0,1050,\"B\",#2001-03-05#";
    // One step of .0001 above the largest amount. The row after it is one step below the lowest.
    QTest::newRow("above the Money range")
        << header + "1,10,922337203685477.5808,50,0,1050,\"B\",#2001-03-05#";
    QTest::newRow("below the Money range")
        << header + "1,10,-922337203685477.5808,50,0,1050,\"B\",#2001-03-05#";
    // The digits lie below the first value out of range, but the half rounds to the even .5808,
    // which is outside. The range therefore has to hold after rounding, not just before it.
    QTest::newRow("rounds out of the Money range")
        << header + "1,10,922337203685477.58075,50,0,1050,\"B\",#2001-03-05#";
    // Far more digits than 64 bits can hold, so a reader that adds up digits must notice the
    // overflow instead of wrapping round to a plausible figure.
    QTest::newRow("forty digits")
        << header + "1,10,1234567890123456789012345678901234567890,50,0,1,\"B\",#2001-03-05#";
    QTest::newRow("no such day") << header + "1,10,100,50,0,1050,\"B\",#2001-02-30#";
    QTest::newRow("slashes in a date") << header + "1,10,100,50,0,1050,\"B\",#2001/03/05#";
    QTest::newRow("two-digit year") << header + "1,10,100,50,0,1050,\"B\",#01-03-05#";
    QTest::newRow("date with a time") << header + "1,10,100,50,0,1050,\"B\",#2001-03-05 10:00#";
    QTest::newRow("date without closing sign") << header + "1,10,100,50,0,1050,\"B\",#2001-03-05";
    QTest::newRow("date not in signs") << header + "1,10,100,50,0,1050,\"B\",2001-03-05";
    // The text runs on to the next quote and becomes Alpha with a comma, after which the 1 stands
    // where a separator is due.
    QTest::newRow("missing closing quote")
        << QByteArray("1,1,\"All Records\",\"31\"\r\n\"Alpha,\" 1\"\r\n") + record;
    QTest::newRow("quote never closed") << QByteArray("0,1,\"All Records\",\"31\"\r\n\"Alpha");
    QTest::newRow("text after a quote") << QByteArray("0,0,\"All Records\"x,\"31\"\r\n");
    QTest::newRow("unknown type letter") << header + "1,10,100,50,0,1050,\"X\",#2001-03-05#";
    QTest::newRow("small type letter") << header + "1,10,100,50,0,1050,\"b\",#2001-03-05#";
    QTest::newRow("letter unquoted") << header + "1,10,100,50,0,1050,B,#2001-03-05#";
    QTest::newRow("fund 0") << header + "0,10,100,50,0,1050,\"B\",#2001-03-05#";
    QTest::newRow("fund beyond the funds") << header + "2,10,100,50,0,1050,\"B\",#2001-03-05#";
    QTest::newRow("fractional fund") << header + "1.5,10,100,50,0,1050,\"B\",#2001-03-05#";
    QTest::newRow("end-of-file mark for a field")
        << header + "1,10,\x1a,50,0,1050,\"B\",#2001-03-05#";
    // The escape ends at the p, which is not a hexadecimal digit, so the name contains the single
    // byte 1A.
    QTest::newRow("end-of-file mark in a text")
        << QByteArray("0,1,\"All Records\",\"31\"\r\n\"Al\x1apha\",\" 1\"");
    // An array, so that sizeof knows its full length. A QByteArray made from a plain pointer would
    // end at the NUL, and the row would test a file that is cut short. The 1 subtracted leaves out
    // the terminator of the literal.
    static constexpr char nulInName[] = "0,1,\"All Records\",\"31\"\r\n\"Al\0pha\",\" 1\"";
    QTest::newRow("NUL in a name") << QByteArray(nulInName, sizeof nulInName - 1);
    QTest::newRow("binary garbage") << garbage;
    // The first line takes 24 bytes, so 25 include the opening quote of the fund name and the
    // garbage starts inside a quoted text.
    QTest::newRow("garbage after a valid header") << header.left(25) + garbage;
}

void TestTqdFile::malformedBytesFailAndLeaveTheDatabaseEmpty() {
    QFETCH(QByteArray, bytes);
    FundDatabase database = filledDatabase();
    const TqdResult result = readTqd(bytes, database);
    QVERIFY(!result);
    // A failed read must also say why.
    QVERIFY(!result.reason.isEmpty());
    verifyEmpty(database);
    // A failed read empties the funds and records but leaves the changed flag as it was.
    QCOMPARE(database.changedFlag(), 1);
}

void TestTqdFile::unreadablePathsFailAndLeaveTheDatabaseEmpty_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("no such file") << m_dir.filePath("Missing.TQD");
    QTest::newRow("a folder") << m_dir.path();
    QTest::newRow("in a folder that does not exist") << m_dir.filePath("none/Data.TQD");
    // Reading this device to its end would never finish, so the test can only pass if the reader
    // turns it away or limits how much it reads.
    QTest::newRow("a device that never ends") << QStringLiteral("/dev/zero");
    QTest::newRow("an empty device") << QStringLiteral("/dev/null");
    QTest::newRow("a pipe nobody writes to") << m_dir.filePath("Pipe.TQD");
}

void TestTqdFile::unreadablePathsFailAndLeaveTheDatabaseEmpty() {
    QFETCH(QString, path);
    FundDatabase database = filledDatabase();
    QVERIFY(!readTqdFile(path, database));
    verifyEmpty(database);
}

void TestTqdFile::saveReplacesTheEarlierFile() {
    const QString path = m_dir.filePath("Replace.TQD");
    // The earlier file is longer than the 159 bytes that replace it, so writing over it without
    // cutting it off would leave a tail behind.
    QVERIFY(writeFile(path,
                      "an earlier file, longer than the new one will be ..............."
                      ".................................................................."
                      ".................................................................."
                      "..................................................................."));
    FundDatabase database = filledDatabase();
    QVERIFY(writeTqdFile(path, database));
    QCOMPARE(contentOf(path), AlphaAndBondFile);
    // A successful save clears the changed flag and takes over the file's name, the two things a
    // failed save must leave alone.
    QCOMPARE(database.changedFlag(), 0);
    QCOMPARE(database.databaseName(), QStringLiteral("Replace.TQD"));
}

void TestTqdFile::failedSaveKeepsTheEarlierFileAndChangedFlag_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sizeLimited");
    QTest::addColumn<SaveFailure>("failure");
    QTest::addColumn<QString>("systemError");
    // BadFileName is expected where a folder or a plain file stands in the way or the name is too
    // long, and Device where the folder is missing or the write itself fails. An empty systemError
    // means that the wording is not compared, though some text is still required.
    const auto bad = SaveFailure::BadFileName, device = SaveFailure::Device;
    QTest::newRow("over a folder") << "Folder.TQD" << false << bad << "";
    QTest::newRow("folder is a file") << "Plain.TQD/Data.TQD" << false << bad << "";
    QTest::newRow("below a folder that is a file")
        << "Plain.TQD/more/Data.TQD" << false << bad << "";
    // With its ending the name has 304 characters, more than the 255 bytes that common file
    // systems allow for one name.
    QTest::newRow("name too long")
        << QString(300, u'n') + ".TQD" << false << bad << "File name too long";
    QTest::newRow("folder does not exist")
        << "none/Data.TQD" << false << device << "No such file or directory";
    QTest::newRow("file-size limit over an earlier file")
        << "Earlier.TQD" << true << device << "File too large";
}

void TestTqdFile::failedSaveKeepsTheEarlierFileAndChangedFlag() {
    QFETCH(QString, name);
    QFETCH(bool, sizeLimited);
    QFETCH(SaveFailure, failure);
    QFETCH(QString, systemError);
    // A folder of its own, so that the list of entries compared at the end holds nothing from
    // other tests.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("Folder.TQD"));
    const QByteArray earlier = "1,1,\"All Records\",\"31\"\r\n\"Old\",\" 1\"\r\n";
    QVERIFY(writeFile(dir.filePath("Plain.TQD"), earlier));
    QVERIFY(writeFile(dir.filePath("Earlier.TQD"), earlier));
    // Taken before the save and compared afterwards, so a half-written or temporary file left in
    // the folder would show up.
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries);
    FundDatabase database = filledDatabase();

    TqdSaveResult result;
    {
        // The limit holds for the whole process, including a test log that goes to a file. It
        // therefore exists only for rows that ask for it, and ends with this block, before any
        // comparison can print.
        std::optional<FileSizeLimit> limit;
        if (sizeLimited) {
            // The earlier file has 36 bytes and the new content 159, so writing the new content
            // must break off, while the earlier file is itself within the limit.
            limit.emplace(earlier.size());
        }
        result = writeTqdFile(dir.filePath(name), database);
    }

    QCOMPARE(result.failure, failure);
    if (!systemError.isEmpty()) {
        QCOMPARE(result.systemError, systemError);
    }
    QVERIFY(!result.systemError.isEmpty());
    QCOMPARE(database.changedFlag(), 1);
    QCOMPARE(database.databaseName(), QStringLiteral("Earlier.TQD"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries), entriesBefore);
    QCOMPARE(contentOf(dir.filePath("Earlier.TQD")), earlier);
    QCOMPARE(contentOf(dir.filePath("Plain.TQD")), earlier);
    QVERIFY(QFileInfo(dir.filePath("Folder.TQD")).isDir());
}

void TestTqdFile::sampleDatabaseIsComplete() {
    FundDatabase sample;
    const TqdResult result = readTqdFile(QStringLiteral(SAMPLE_DATABASE), sample);
    QVERIFY2(result, qPrintable(result.reason));
    // Written in exactly the form the program writes.
    QCOMPARE(tqdBytes(sample), contentOf(QStringLiteral(SAMPLE_DATABASE)));
    QVERIFY(sample.fundCount() >= 3);

    // Collects the distinct types in use. When their number equals that of the list, the sample
    // contains each type at least once.
    QSet<TransactionType> types;
    for (int r = 1; r <= sample.recordCount(); ++r) {
        types.insert(sample.record(r).type);
        if (r > 1) {
            // Trade dates may repeat but must not go back. The first record has none before it,
            // hence the condition.
            QVERIFY(sample.record(r - 1).tradeDate <= sample.record(r).tradeDate);
        }
    }
    QCOMPARE(types.size(), int(TransactionTypesInListOrder.size()));

    bool split = false, reverseSplit = false;
    for (int k = 1; k <= sample.fundCount(); ++k) {
        QVERIFY2(sample.fundRecordCount(k) > 0, qPrintable(sample.fundName(k)));
        Money shares;
        for (int r = 1; r <= sample.recordCount(); ++r) {
            const TransactionRecord& record = sample.record(r);
            if (record.fundNumber == k) {
                // Sales carry negative shares, so the plain sum over a fund's records is what it
                // still holds: 100 bought and 40 sold give 100 - 40 = 60.
                shares += record.shares;
                // A split is recognised as dividend shares at .0001, the smallest price above
                // zero. A unit fee of any price counts as the reverse split. One of each in the
                // whole sample is enough.
                split = split || (record.type == TransactionType::DividendShares &&
                                  record.sharePrice == Money::fromRaw(1));
                reverseSplit = reverseSplit || record.type == TransactionType::UnitFee;
            }
        }
        // Every fund still holds shares, so valuing each at one price gives a real figure.
        QVERIFY2(shares > Money(), qPrintable(sample.fundName(k)));
    }
    QVERIFY(split);
    QVERIFY(reverseSplit);
    // The copy must match byte for byte, so a change to the sample database has to reach the copy
    // as well.
    QCOMPARE(contentOf(QStringLiteral(SAMPLE_DATABASE_COPY)),
             contentOf(QStringLiteral(SAMPLE_DATABASE)));
    // The copy beside the program is read-only, so that a save cannot replace it.
    // (WriteUser says whether this user may write, which root always may.)
    const QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    // Masks out the read and execute bits, leaving the three write bits, none of which may be set.
    QCOMPARE(QFileInfo(QStringLiteral(SAMPLE_DATABASE_COPY)).permissions() & anyWrite,
             QFile::Permissions());
}

QTEST_GUILESS_MAIN(TestTqdFile)
#include "tst_tqd_file.moc"
