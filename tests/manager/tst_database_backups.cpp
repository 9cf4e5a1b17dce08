#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "../support/scratch_home.h"
#include "../support/fund_fixtures.h"
#include "funds/database_backups.h"
#include "funds/tqd_file.h"

// The backups a save keeps of the file it replaces, with a data folder of the test's own.
class TestDatabaseBackups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void keepsTheFileByteForByte();
    void keepsTheNewestWithinTheLimit();
    void backupOpensAsADatabase();
    void databasesOfOneNameKeepApart();
    void nothingToKeepForANewFile();
    void failureIsToldAndChangesNothing_data();
    void failureIsToldAndChangesNothing();

private:
    QString writeDatabase(const QString& fileName, double price);
    static QByteArray contentOf(const QString& path);

    std::unique_ptr<ScratchHome> m_home;
    const QDateTime m_noon{QDate(2027, 1, 3), QTime(12, 0)};
};

void TestDatabaseBackups::init() {
    m_home.reset();
    m_home = std::make_unique<ScratchHome>();
}

QString TestDatabaseBackups::writeDatabase(const QString& fileName, double price) {
    FundDatabase database;
    addFunds(database, {"Alpha", "Bond, B class"});
    database.addRecord(purchase(1, QDate(2001, 3, 5), price));
    const QString path = QDir(m_home->documents()).filePath(fileName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeTqdFile(path, database)) {
        qFatal("no database written");
    }
    return path;
}

QByteArray TestDatabaseBackups::contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestDatabaseBackups::keepsTheFileByteForByte() {
    const QString database = writeDatabase("Savings.TQD", 12.5);
    // Line ends and bytes beyond the records are the file's own: the backup keeps them as they are.
    QFile file(database);
    QVERIFY(file.open(QIODevice::Append));
    file.write("\n\x93stray\r\n");
    file.close();
    const QByteArray before = contentOf(database);

    QCOMPARE(keepBackupOf(database, m_noon), QString());
    const QStringList backups = backupsOf(database);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(QFileInfo(backups[0]).fileName(), "Savings-2027-01-03T120000.TQD");
    QVERIFY(backups[0].startsWith(backupsFolder() + '/'));
    QCOMPARE(contentOf(backups[0]), before);
    QCOMPARE(contentOf(database), before);
}

void TestDatabaseBackups::keepsTheNewestWithinTheLimit() {
    const QString database = writeDatabase("Savings.TQD", 1);
    // Two within one second, and a clock set back twice.
    const QList<int> secondsAfterNoon{0, 0, 30, 3600, 59, 7200, 1};
    for (int i = 0; i < secondsAfterNoon.size(); ++i) {
        writeDatabase("Savings.TQD", 10 + i);
        QCOMPARE(keepBackupOf(database, m_noon.addSecs(secondsAfterNoon[i])), QString());
        const QStringList backups = backupsOf(database);
        QCOMPARE(backups.size(), std::min(i + 1, BackupsKept));
        // The one just made is the newest, whatever the clock says.
        QCOMPARE(contentOf(backups.constLast()), contentOf(database));
    }
    QStringList names;
    for (const QString& backup : backupsOf(database)) {
        names << QFileInfo(backup).fileName();
    }
    QCOMPARE(names, (QStringList{"Savings-2027-01-03T120030.TQD", "Savings-2027-01-03T130000.TQD",
                                 "Savings-2027-01-03T130000_2.TQD", "Savings-2027-01-03T140000.TQD",
                                 "Savings-2027-01-03T140000_2.TQD"}));
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(sorted, names);
    QCOMPARE(QDir(backupFolderOf(database)).entryList(QDir::Files).size(), BackupsKept);
}

void TestDatabaseBackups::backupOpensAsADatabase() {
    const QString database = writeDatabase("Savings.TQD", 12.5);
    QCOMPARE(keepBackupOf(database, m_noon), QString());
    FundDatabase read;
    QVERIFY(readTqdFile(backupsOf(database).constFirst(), read));
    QCOMPARE(read.fundCount(), 2);
    QCOMPARE(read.fundName(2), "Bond, B class");
    QCOMPARE(read.recordCount(), 1);
    QCOMPARE(read.record(1).sharePrice, Money::fromDouble(12.5));
    QCOMPARE(read.databaseName(), "Savings-2027-01-03T120000.TQD");
}

void TestDatabaseBackups::databasesOfOneNameKeepApart() {
    const QString home = writeDatabase("home/Savings.TQD", 1);
    const QString work = writeDatabase("work/Savings.TQD", 2);
    for (int i = 0; i < BackupsKept; ++i) {
        QCOMPARE(keepBackupOf(home, m_noon.addSecs(i)), QString());
    }
    QCOMPARE(keepBackupOf(work, m_noon.addSecs(60)), QString());
    QCOMPARE(backupsOf(home).size(), BackupsKept);
    QCOMPARE(backupsOf(work).size(), 1);
    QVERIFY(backupFolderOf(home) != backupFolderOf(work));
    // The same file by another way to it is the same database.
    const QString roundabout = QDir(m_home->documents()).filePath("work/../home/Savings.TQD");
    QCOMPARE(backupFolderOf(roundabout), backupFolderOf(home));
}

void TestDatabaseBackups::nothingToKeepForANewFile() {
    const QString database = QDir(m_home->documents()).filePath("New.TQD");
    QCOMPARE(keepBackupOf(database, m_noon), QString());
    QVERIFY(backupsOf(database).isEmpty());
    QVERIFY(!QFileInfo::exists(backupsFolder()));
}

void TestDatabaseBackups::failureIsToldAndChangesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("data folder is a file") << "data folder";
    QTest::newRow("database is no regular file") << "folder";
}

void TestDatabaseBackups::failureIsToldAndChangesNothing() {
    QFETCH(QString, how);
    QString database = writeDatabase("Savings.TQD", 1);
    if (how == "data folder") {
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        QVERIFY(QDir().mkpath(QFileInfo(data).absolutePath()));
        QFile blocker(data);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        database = QDir(m_home->documents()).filePath("Folder.TQD");
        QVERIFY(QDir().mkpath(database));
    }
    const QByteArray before = contentOf(database);
    const QString refusal = keepBackupOf(database, m_noon);
    QVERIFY(!refusal.isEmpty());
    QVERIFY2(refusal.contains(QDir::toNativeSeparators(m_home->path())), qPrintable(refusal));
    QVERIFY(backupsOf(database).isEmpty());
    QCOMPARE(contentOf(database), before);
}

QTEST_GUILESS_MAIN(TestDatabaseBackups)
#include "tst_database_backups.moc"
