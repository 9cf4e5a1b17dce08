#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "funds/database_lock.h"
#include "funds/file_version.h"

namespace {
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
}  // namespace

// The lock that marks a database open in one copy of the program, and the version that tells a
// file changed since it was read or saved.
class TestDatabaseLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void secondHolderIsTold();
    void lockOfAnEndedCopyIsTakenOver();
    void changedOnDisk_data();
    void changedOnDisk();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_database;
};

void TestDatabaseLock::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    m_database = m_folder->filePath("Savings.TQD");
    writeBytes(m_database, "1,1,\"All Records\",\"31\"\r\n");
}

void TestDatabaseLock::secondHolderIsTold() {
    auto first = std::make_unique<DatabaseLock>();
    QVERIFY(!first->take(m_database));
    // Taken again for the same file, as after its save: nothing to tell.
    QVERIFY(!first->take(m_database));
    DatabaseLock second;
    const std::optional<LockHolder> holder = second.take(
        m_folder->filePath("../" + QFileInfo(m_folder->path()).fileName() + "/Savings.TQD"));
    QVERIFY(holder);
    QCOMPARE(holder->process, QCoreApplication::applicationPid());
    QCOMPARE(holder->host, QSysInfo::machineHostName());
    // Once the first lets go, the file is free.
    first.reset();
    QVERIFY(!QFileInfo::exists(DatabaseLock::lockFileOf(m_database)));
    QVERIFY(!second.take(m_database));
}

void TestDatabaseLock::lockOfAnEndedCopyIsTakenOver() {
    // The lock file of a copy whose process is gone, in the form the lock writes it.
    QProcess ended;
    ended.start("sleep", {"60"});
    QVERIFY(ended.waitForStarted());
    const qint64 process = ended.processId();
    ended.kill();
    QVERIFY(ended.waitForFinished());
    const QByteArray left = QByteArray::number(process) + "\nfennimar\n" +
                            QSysInfo::machineHostName().toUtf8() + "\n" +
                            QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
    writeBytes(DatabaseLock::lockFileOf(m_database), left);
    DatabaseLock lock;
    QVERIFY(!lock.take(m_database));
    QFile taken(DatabaseLock::lockFileOf(m_database));
    QVERIFY(taken.open(QIODevice::ReadOnly));
    QCOMPARE(taken.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
}

void TestDatabaseLock::changedOnDisk_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changed");
    QTest::newRow("untouched") << "" << false;
    QTest::newRow("rewritten the same") << "same" << false;
    QTest::newRow("one byte other") << "other" << true;
    QTest::newRow("removed") << "removed" << false;
    QTest::newRow("another file asked of") << "another file" << false;
}

void TestDatabaseLock::changedOnDisk() {
    QFETCH(QString, change);
    QFETCH(bool, changed);
    const QByteArray bytes = "1,1,\"All Records\",\"31\"\r\n";
    FileVersion version;
    QVERIFY(!version.changedOnDisk(m_database));  // nothing read yet
    version.remember(m_database, bytes);
    QString asked = m_database;
    if (change == "same") {
        writeBytes(m_database, bytes);
    } else if (change == "other") {
        writeBytes(m_database, "2,1,\"All Records\",\"31\"\r\n");
    } else if (change == "removed") {
        QVERIFY(QFile::remove(m_database));
    } else if (change == "another file") {
        asked = m_folder->filePath("Other.TQD");
        writeBytes(asked, "other");
    }
    QCOMPARE(version.changedOnDisk(asked), changed);
}

QTEST_GUILESS_MAIN(TestDatabaseLock)
#include "tst_database_lock.moc"
