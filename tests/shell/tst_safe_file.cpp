#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "../support/failing_flush.h"
#include "../support/file_bytes.h"
#include "core/safe_file.h"

namespace {

const QByteArray Earlier = "the earlier file\r\n";
const QByteArray Later = "the file that replaces it, a little longer\r\n";

struct stat statusOf(const QString& path) {
    struct stat status {};
    lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// What a link holds, as written.
QByteArray linkText(const QString& path) {
    char text[4096];
    const ssize_t length = readlink(encoded(path).constData(), text, sizeof text);
    return length < 0 ? QByteArray() : QByteArray(text, length);
}

}  // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failedFlushKeepsTheEarlierFile_data();
    void failedFlushKeepsTheEarlierFile();
    void saveKeepsTheMode_data();
    void saveKeepsTheMode();
    void saveAsRootKeepsOwnerAndGroup_data();
    void saveAsRootKeepsOwnerAndGroup();
    void saveThroughALinkKeepsTheLink_data();
    void saveThroughALinkKeepsTheLink();
};

void TestSafeFile::failedFlushKeepsTheEarlierFile_data() {
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("over an earlier file") << true;
    QTest::newRow("a new file") << false;
}

void TestSafeFile::failedFlushKeepsTheEarlierFile() {
    QFETCH(bool, earlierFile);
    QTemporaryDir dir;
    const QString path = dir.filePath("Data.TQD");
    if (earlierFile) {
        QVERIFY(writeFile(path, Earlier));
    }
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries);

    FileWriteResult result;
    {
        const FailingFlush failing;
        result = replaceFileWith(path, Later);
    }

    QCOMPARE(result.failure, WriteFailure::Device);
    QCOMPARE(result.systemError, QStringLiteral("Input/output error"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries), entriesBefore);
    QCOMPARE(QFileInfo::exists(path), earlierFile);
    if (earlierFile) {
        QCOMPARE(contentOf(path), Earlier);
    }
    // The same save with a flush that holds goes through.
    QVERIFY(replaceFileWith(path, Later));
    QCOMPARE(contentOf(path), Later);
}

void TestSafeFile::saveKeepsTheMode_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("private") << 0600;
    QTest::newRow("group may read") << 0640;
    QTest::newRow("group may write") << 0660;
    QTest::newRow("all may read") << 0644;
    QTest::newRow("others but not the group") << 0604;
    QTest::newRow("executable") << 0750;
}

void TestSafeFile::saveKeepsTheMode() {
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("Data.TQD");
    QVERIFY(writeFile(path, Earlier));
    QCOMPARE(chmod(encoded(path).constData(), mode_t(mode)), 0);
    QVERIFY(replaceFileWith(path, Later));
    QCOMPARE(contentOf(path), Later);
    QCOMPARE(int(statusOf(path).st_mode & 07777), mode);
}

void TestSafeFile::saveAsRootKeepsOwnerAndGroup_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("plain") << 0640;
    // A change of owner clears the bit; the save must put it back.
    QTest::newRow("set-group-ID") << 02640;
}

void TestSafeFile::saveAsRootKeepsOwnerAndGroup() {
    QFETCH(int, mode);
    if (geteuid() != 0) {
        QSKIP("only root may give a file to another user; owner and group are not tested here");
    }
    // Owners that no one on the machine is, as the user whose file root saves.
    const uid_t owner = 4242;
    const gid_t group = 4343;
    QTemporaryDir dir;
    const QString path = dir.filePath("Data.TQD");
    QVERIFY(writeFile(path, Earlier));
    QCOMPARE(chown(encoded(path).constData(), owner, group), 0);
    QCOMPARE(chmod(encoded(path).constData(), mode_t(mode)), 0);

    QVERIFY(replaceFileWith(path, Later));
    QCOMPARE(contentOf(path), Later);
    const struct stat status = statusOf(path);
    QCOMPARE(status.st_uid, owner);
    QCOMPARE(status.st_gid, group);
    QCOMPARE(int(status.st_mode & 07777), mode);
}

void TestSafeFile::saveThroughALinkKeepsTheLink_data() {
    QTest::addColumn<QString>("linkTarget");  // from the link's folder; {other} the second folder
    QTest::addColumn<QString>("file");        // the file the link leads to, in the end
    QTest::newRow("beside the link") << "Target.TQD"
                                     << "Target.TQD";
    QTest::newRow("in another folder") << "{other}/Target.TQD"
                                       << "{other}/Target.TQD";
    QTest::newRow("relative, into another folder") << "../other/Target.TQD"
                                                   << "{other}/Target.TQD";
    QTest::newRow("to a link") << "Second.TQD"
                               << "{other}/Target.TQD";
}

void TestSafeFile::saveThroughALinkKeepsTheLink() {
    QFETCH(QString, linkTarget);
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("links") && QDir(dir.path()).mkpath("other"));
    const QString links = dir.filePath("links"), other = dir.filePath("other");
    linkTarget.replace("{other}", other);
    file.replace("{other}", other);
    const QString target = QDir(links).absoluteFilePath(file);
    QVERIFY(writeFile(target, Earlier));
    QCOMPARE(chmod(encoded(target).constData(), 0640), 0);
    QVERIFY(QFile::link(other + "/Target.TQD", links + "/Second.TQD"));
    const QString link = links + "/Data.TQD";
    QCOMPARE(symlink(encoded(linkTarget).constData(), encoded(link).constData()), 0);
    const QStringList linksBefore = QDir(links).entryList(QDir::AllEntries | QDir::System);
    const QStringList otherBefore = QDir(other).entryList(QDir::AllEntries | QDir::System);

    QVERIFY(replaceFileWith(link, Later));

    QVERIFY(S_ISLNK(statusOf(link).st_mode));
    QCOMPARE(linkText(link), encoded(linkTarget));
    QCOMPARE(contentOf(target), Later);
    QVERIFY(S_ISREG(statusOf(target).st_mode));
    QCOMPARE(int(statusOf(target).st_mode & 07777), 0640);
    QCOMPARE(QDir(links).entryList(QDir::AllEntries | QDir::System), linksBefore);
    QCOMPARE(QDir(other).entryList(QDir::AllEntries | QDir::System), otherBefore);
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safe_file.moc"
