#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "../support/fund_fixtures.h"
#include "../packaging/tool_run.h"
#include "core/safe_file.h"
#include "funds/tqd_file.h"

namespace {

// The program run as from a terminal without a display.
ToolRun fennimar(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(name);
    }
    return runTool(FENNIMAR_PROGRAM, arguments, environment);
}

QByteArray bytesOf(const QString& path) {
    QByteArray bytes;
    const QString failure = readRegularFile(path, 1 << 24, bytes);
    return failure.isEmpty() ? bytes : QByteArray();
}

// 18 funds and 600 records of every type, three a day, names that need quoting.
FundDatabase capacityDatabase() {
    FundDatabase database;
    for (int fund = 1; fund <= FundDatabase::MaxFunds; ++fund) {
        database.addFund(QString::fromUtf8("Fonds %1, \u00E9pargne").arg(fund, 2, 10, QChar(u'0')));
    }
    for (int i = 0; i < FundDatabase::MaxRecords; ++i) {
        const auto type = TransactionTypesInListOrder.at(std::size_t(i % 6));
        const bool cashOnly =
            type == TransactionType::CashDividend || type == TransactionType::FeeCash;
        const bool feesAllowed = type == TransactionType::Bought || type == TransactionType::Sold;
        const double price = cashOnly ? 0 : 1 + 0.0037 * i;
        const double shares = cashOnly ? 0 : 0.0005 + 0.1234 * i;
        const double fees = type == TransactionType::FeeCash ? 0.01 + 0.0099 * i
                            : feesAllowed && i % 4 != 0      ? 0.0099 * i
                                                             : 0;
        const double dividend = type == TransactionType::CashDividend ? 0.25 + 0.0001 * i : 0;
        database.addRecord(enteredRecord(i % 18 + 1, type, QDate(2001, 1, 1).addDays(i / 3), price,
                                         shares, fees, dividend));
    }
    return database;
}

}  // namespace

class TestCsvCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QVERIFY(m_folder.isValid()); }
    void exportImportExportGivesTheSameCsv_data();
    void exportImportExportGivesTheSameCsv();
    void importsBrokerFile();
    void refusedLineLeavesDatabaseUntouched_data();
    void refusedLineLeavesDatabaseUntouched();
    void refusesArgumentsItDoesNotTake_data();
    void refusesArgumentsItDoesNotTake();

private:
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QTemporaryDir m_folder;
};

void TestCsvCommands::exportImportExportGivesTheSameCsv_data() {
    QTest::addColumn<QString>("database");
    QTest::addColumn<int>("records");
    QTest::newRow("sample") << QStringLiteral(SAMPLE_DATABASE) << 18;
    FundDatabase capacity = capacityDatabase();
    QCOMPARE(capacity.recordCount(), 600);
    const QString capacityFile = path("Capacity.TQD");
    QVERIFY(writeTqdFile(capacityFile, capacity));
    QTest::newRow("18 funds, 600 records") << capacityFile << 600;
}

void TestCsvCommands::exportImportExportGivesTheSameCsv() {
    QFETCH(QString, database);
    QFETCH(int, records);
    const ToolRun exported = fennimar({"--export-csv", database});
    QVERIFY2(exported.finished && exported.exitCode == 0, qPrintable(exported.errors));
    QCOMPARE(exported.output.count("\r\n"), records + 1);
    const QString csv = path("exported.csv");
    QVERIFY(replaceFileWith(csv, exported.output.toUtf8()));

    const QString copy = path("Copy.TQD");
    QFile::remove(copy);
    const ToolRun imported = fennimar({"--import-csv", csv, copy});
    QVERIFY2(imported.finished && imported.exitCode == 0, qPrintable(imported.errors));
    QVERIFY(imported.output.startsWith(QString("Stored %1 records").arg(records)));
    const ToolRun again = fennimar({"--export-csv", copy});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.output, exported.output);
}

void TestCsvCommands::importsBrokerFile() {
    const QString database = path("Broker.TQD");
    QFile::remove(database);
    const ToolRun imported =
        fennimar({"--import-csv", CSV_FIXTURES "/broker_trades.csv", database});
    QVERIFY2(imported.exitCode == 0, qPrintable(imported.errors));
    QCOMPARE(imported.output, "Stored 6 records in " + QDir::toNativeSeparators(database) +
                                  ". New funds: Nordic Rail Shares, Harbour Bond Fund.\n");
    const ToolRun listed = fennimar({"--export-csv", database});
    QCOMPARE(listed.output,
             "Date,Fund,Type,Price,Shares,Fees,Dividend,Book value\r\n"
             "2024-01-15,Nordic Rail Shares,Bought,23.4500,120.0000,9.9000,0.0000,2823.9000\r\n"
             "2024-02-02,Harbour Bond Fund,Bought,10.0200,1000.0000,0.0000,0.0000,10020.0000\r\n"
             "2024-03-28,Nordic Rail Shares,Cash Dividend,0.0000,0.0000,0.0000,54.0000,-54.0000\r\n"
             "2024-04-15,Nordic Rail Shares,Sold,25.1000,20.0000,9.9000,0.0000,-492.1000\r\n"
             "2024-06-30,Harbour Bond Fund,Dividend Shares,10.1000,12.5000,0.0000,0.0000,0.0000\r\n"
             "2024-12-31,Harbour Bond Fund,Fee Cash,0.0000,0.0000,4.7500,0.0000,4.7500\r\n");
    // The file holds its funds in name order, as the manager saves them.
    FundDatabase read;
    QVERIFY(readTqdFile(database, read));
    QCOMPARE(read.fundName(1), "Harbour Bond Fund");
}

void TestCsvCommands::refusedLineLeavesDatabaseUntouched_data() {
    QTest::addColumn<bool>("databaseExists");
    QTest::newRow("existing database") << true;
    QTest::newRow("new database") << false;
}

void TestCsvCommands::refusedLineLeavesDatabaseUntouched() {
    QFETCH(bool, databaseExists);
    const QString database = path("Kept.TQD");
    QFile::remove(database);
    if (databaseExists) {
        QVERIFY(QFile::copy(SAMPLE_DATABASE, database));
    }
    const QByteArray before = bytesOf(database);
    const QString trades = CSV_FIXTURES "/one_bad_line.csv";

    const ToolRun refused = fennimar({"--import-csv", trades, database});
    QVERIFY(refused.finished);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.errors.startsWith("one_bad_line.csv:4: missing figure or 0: a Sold line "
                                       "takes a price and shares above 0"),
             qPrintable(refused.errors));
    QCOMPARE(refused.errors.count(".csv:"), 1);
    QCOMPARE(QFile::exists(database), databaseExists);
    QCOMPARE(bytesOf(database), before);

    const ToolRun skipped = fennimar({"--import-csv", trades, database, "--skip-bad"});
    QCOMPARE(skipped.exitCode, 0);
    QVERIFY(skipped.errors.startsWith("one_bad_line.csv:4: "));
    FundDatabase read;
    QVERIFY(readTqdFile(database, read));
    QCOMPARE(int(read.recordCount()), (databaseExists ? 18 : 0) + 2);
}

void TestCsvCommands::refusesArgumentsItDoesNotTake_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("import without a database")
        << QStringList{"--import-csv", "t.csv"}
        << "Fennimar: --import-csv needs the database file to import into.\n";
    QTest::newRow("both commands") << QStringList{"--import-csv", "t.csv", "--export-csv", "F.TQD"}
                                   << "Fennimar: --import-csv and --export-csv cannot be given "
                                      "together.\n";
    QTest::newRow("skipping without importing")
        << QStringList{"--export-csv", "F.TQD", "--skip-bad"}
        << "Fennimar: --skip-bad goes with --import-csv.\n";
    QTest::newRow("export with a second database")
        << QStringList{"--export-csv", "F.TQD", "G.TQD"}
        << "Fennimar: --export-csv takes the database file as its value only.\n";
    QTest::newRow("export of no database")
        << QStringList{"--export-csv", "/no such folder/F.TQD"}
        << "fennimar: /no such folder/F.TQD cannot be read as a database file: ";
}

void TestCsvCommands::refusesArgumentsItDoesNotTake() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const ToolRun run = fennimar(arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.startsWith(error), qPrintable(run.errors));
    QCOMPARE(run.output, QString());
}

QTEST_APPLESS_MAIN(TestCsvCommands)
#include "tst_csv_commands.moc"
