#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "../support/dialog_steps.h"
#include "../support/manager_driver.h"
#include "../support/scratch_home.h"
#include "fund_fixtures.h"
#include "funds/database_backups.h"
#include "funds/tqd_file.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A database of one fund and `records` purchases at `path`.
void writeDatabase(const QString& path, int records) {
    FundDatabase database;
    addFunds(database, {"Alpha"});
    for (int r = 1; r <= records; ++r) {
        database.addRecord(purchase(1, QDate(2001, 1, r), 10 + r));
    }
    QVERIFY(writeTqdFile(path, database));
}

}  // namespace

// The manager's saves and opens keep what another save or another copy of the program wrote.
class TestDatabaseSafety : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void saveKeepsTheReplacedFile();
    void failedBackupAsks_data();
    void failedBackupAsks();
    void backupOpensFromTheOpenDialog();

private:
    // Opens `fileName` of the scratch folder through the Open file tab and its dialog.
    void openThroughDialog(const QString& fileName);
    // Saves under the name the dialog proposes, which names a file there already.
    DialogScript::Step replaceProposedFile();

    std::unique_ptr<ScratchHome> m_home;
    std::unique_ptr<ManagerDriver> m_driver;
    QString m_database;
};

void TestDatabaseSafety::init() {
    m_home = std::make_unique<ScratchHome>();
    m_driver = std::make_unique<ManagerDriver>();
    m_database = m_driver->path("Savings.TQD");
    writeDatabase(m_database, 3);
    QVERIFY(m_driver->open());
}

void TestDatabaseSafety::cleanup() {
    m_driver.reset();
    m_home.reset();
}

void TestDatabaseSafety::openThroughDialog(const QString& fileName) {
    DialogScript script({typeFileName(fileName)});
    m_driver->clickTab(0);
    QCOMPARE(script.seen, QStringList{"CMDialog1"});
    QCOMPARE(script.messages, QList<int>());
}

DialogScript::Step TestDatabaseSafety::replaceProposedFile() {
    return typeNameOfFileToReplace(QFileInfo(m_database).fileName());
}

void TestDatabaseSafety::saveKeepsTheReplacedFile() {
    openThroughDialog("Savings.TQD");
    QList<QByteArray> replaced;
    for (int save = 1; save <= BackupsKept + 2; ++save) {
        replaced << contentOf(m_database);
        QVERIFY(fundDatabase().addRecord(purchase(1, QDate(2010, 1, save), 50 + save)));
        DialogScript script({replaceProposedFile()});
        m_driver->clickTab(1);
        QCOMPARE(script.seen, QStringList{"CMDialog1"});
        QCOMPARE(fundDatabase().changedFlag(), 0);

        const QStringList backups = backupsOf(m_database);
        QCOMPARE(backups.size(), std::min(save, BackupsKept));
        // The newest backup is the file as it was just before this save, to the byte; the ones
        // before it are the earlier saves' in their order.
        for (int i = 0; i < backups.size(); ++i) {
            QCOMPARE(contentOf(backups[i]), replaced[replaced.size() - backups.size() + i]);
        }
    }
    FundDatabase saved;
    QVERIFY(readTqdFile(m_database, saved));
    QCOMPARE(saved.recordCount(), 3 + BackupsKept + 2);
}

void TestDatabaseSafety::failedBackupAsks_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes saves without a backup") << "Yes" << true;
    QTest::newRow("No keeps the file") << "No" << false;
    QTest::newRow("Enter presses No") << "Enter" << false;
    QTest::newRow("Escape keeps the file") << "Escape" << false;
}

void TestDatabaseSafety::failedBackupAsks() {
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    openThroughDialog("Savings.TQD");
    // The user's data folder is a file: no backup can be made there.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY(QDir().mkpath(QFileInfo(data).absolutePath()));
    QFile blocker(data);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(fundDatabase().addRecord(purchase(1, QDate(2010, 1, 1), 99)));
    const QByteArray before = contentOf(m_database);

    QString defaultButton;
    DialogScript script({replaceProposedFile(), [&](QWidget* question) {
                             for (auto* button : question->findChildren<QPushButton*>()) {
                                 if (button->isDefault()) {
                                     defaultButton = button->objectName();
                                 }
                             }
                             if (answer == "Enter") {
                                 // Keys reach only the active window.
                                 question->activateWindow();
                                 QVERIFY(QTest::qWaitForWindowActive(question));
                                 QTest::keyClick(question, Qt::Key_Return);
                             } else if (answer == "Escape") {
                                 pressEscape()(question);
                             } else {
                                 ::answer(answer == "Yes")(question);
                             }
                         }});
    m_driver->clickTab(1);

    QCOMPARE(script.seen, (QStringList{"CMDialog1", "AllYesNo"}));
    QCOMPARE(defaultButton, "AllNo");
    QVERIFY2(script.questions[0].startsWith("No backup of Savings.TQD could be made"),
             qPrintable(script.questions[0]));
    QVERIFY2(script.questions[0].contains(QDir::toNativeSeparators(data)),
             qPrintable(script.questions[0]));
    QCOMPARE(script.messages, QList<int>());
    QCOMPARE(contentOf(m_database) != before, saved);
    QCOMPARE(fundDatabase().changedFlag(), saved ? 0 : 1);
    QCOMPARE(fundDatabase().recordCount(), 4);
}

void TestDatabaseSafety::backupOpensFromTheOpenDialog() {
    openThroughDialog("Savings.TQD");
    QVERIFY(fundDatabase().addRecord(purchase(1, QDate(2010, 1, 1), 99)));
    {
        DialogScript script({replaceProposedFile()});
        m_driver->clickTab(1);
    }
    const QString backup = backupsOf(m_database).value(0);
    QVERIFY(!backup.isEmpty());

    QList<QUrl> sidebar;
    DialogScript script({[&](QWidget* dialog) {
        auto* files = static_cast<QFileDialog*>(dialog);
        sidebar = files->sidebarUrls();
        files->setDirectory(QFileInfo(backup).absolutePath());
        typeFileName(QFileInfo(backup).fileName())(dialog);
    }});
    m_driver->clickTab(0);
    QCOMPARE(script.messages, QList<int>());
    QVERIFY(sidebar.contains(QUrl::fromLocalFile(backupsFolder())));
    QCOMPARE(fundDatabase().recordCount(), 3);
    QCOMPARE(m_driver->control<QLabel>("EDbaseName")->text(),
             "Database: " + QFileInfo(backup).fileName());
}

QTEST_MAIN(TestDatabaseSafety)
#include "tst_database_safety.moc"
