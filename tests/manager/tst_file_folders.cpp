#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTest>

#include "../support/scratch_home.h"
#include "funds/file_folders.h"

// The save dialog's starting folder, with a home folder of the test's own.
class TestFileFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void saveFolderAvoidsProgramFolder_data();
    void saveFolderAvoidsProgramFolder();

private:
    std::unique_ptr<ScratchHome> m_home;
};

void TestFileFolders::init() {
    // Destroys the old home before the new one is built; plain assignment would do it the other
    // way round, with both alive for a moment.
    m_home.reset();
    m_home = std::make_unique<ScratchHome>();
    for (const char* folder : {"program", "files", "locked"}) {
        QVERIFY(QDir(m_home->path()).mkpath(folder));
    }
}

void TestFileFolders::saveFolderAvoidsProgramFolder_data() {
    // Folders relative to the home folder; "" is nothing used yet.
    QTest::addColumn<QString>("lastUsed");
    QTest::addColumn<bool>("documentsExist");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing opened or saved yet") << "" << true << "Documents";
    QTest::newRow("file opened from a folder of the user") << "files" << true << "files";
    QTest::newRow("sample opened from the program's folder") << "program" << true << "Documents";
    // Folders must be compared by where they lead, since the plain strings differ here.
    QTest::newRow("program's folder spelt otherwise") << "files/../program/" << true << "Documents";
    QTest::newRow("folder removed since") << "gone" << true << "Documents";
    QTest::newRow("folder that cannot be written") << "locked" << true << "Documents";
    QTest::newRow("no documents folder") << "program" << false << "";
}

void TestFileFolders::saveFolderAvoidsProgramFolder() {
    QFETCH(QString, lastUsed);
    QFETCH(bool, documentsExist);
    QFETCH(QString, expected);
    const QDir home(m_home->path());
    if (lastUsed == "locked") {
        // Permission bits do not stop root, so the row could not show anything.
        if (geteuid() == 0) {
            QSKIP("root may write into any folder");
        }
        QVERIFY(QFile::setPermissions(home.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
    }
    if (!documentsExist) {
        // rmdir() removes only an empty folder, so Documents must have nothing in it.
        QVERIFY(home.rmdir("Documents"));
    }
    const QString folder = saveFolder(lastUsed.isEmpty() ? QString() : home.filePath(lastUsed),
                                      home.filePath("program"));
    // cleanPath() evens out trailing slashes, which filePath("") leaves behind when the home
    // folder itself is expected.
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(home.filePath(expected)));
    // Gives the owner back the write permission taken away for the locked row.
    QFile::setPermissions(home.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(TestFileFolders)
#include "tst_file_folders.moc"
