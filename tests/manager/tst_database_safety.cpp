#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QUrl>

#include "../support/dialog_steps.h"
#include "../support/file_bytes.h"
#include "../support/fund_fixtures.h"
#include "../support/manager_driver.h"
#include "../support/scratch_home.h"
#include "funds/database_backups.h"
#include "funds/database_lock.h"
#include "funds/tqd_file.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"

namespace {

// A database of one fund and `records` purchases at `path`.
void writeDatabase(const QString& path, int records) {
    FundDatabase database = onePurchaseFund(records);
    QVERIFY(writeTqdFile(path, database));
}

// The process number in the lock file at `path`, 0 when there is none.
qint64 lockHolder(const QString& path) {
    return contentOf(path).split('\n').value(0).toLongLong();
}

// The button Enter presses in `dialog`.
QString defaultButtonOf(const QWidget* dialog) {
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            return button->objectName();
        }
    }
    return QString();
}

// Answers the yes/no question with a button, Enter or Escape.
void answerBy(const QString& how, QWidget* question) {
    if (how == "Enter") {
        // Keys reach only the active window.
        question->activateWindow();
        if (!QTest::qWaitForWindowActive(question)) {
            qWarning("the question did not become active");
        }
        QTest::keyClick(question, Qt::Key_Return);
    } else if (how == "Escape") {
        pressEscape()(question);
    } else {
        answer(how == "Yes")(question);
    }
}

// The ways to answer a question whose Yes replaces the file: only Yes does.
void addAnswerRows() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes replaces the file") << "Yes" << true;
    QTest::newRow("No keeps it") << "No" << false;
    QTest::newRow("Enter presses No") << "Enter" << false;
    QTest::newRow("Escape keeps it") << "Escape" << false;
}

// Another copy of the program, run as a user runs it, with its manager open on a database; its
// settings and data are the test's, as it inherits the scratch home.
class OtherCopy {
public:
    explicit OtherCopy(const QString& database) {
        m_process.setProgram(FENNIMAR_PROGRAM);
        m_process.setArguments({database});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~OtherCopy() { kill(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    qint64 process() const { return m_process.processId(); }
    // Ends it as a crash or `kill -9` does, with no time to remove its lock.
    void kill() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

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
    void openInAnotherCopyIsTold();
    void saveOverAChangedFileAsks_data();
    void saveOverAChangedFileAsks();

private:
    // Opens `fileName` of the scratch folder through the Open file tab and its dialog.
    // Saves under the name the dialog proposes, which names a file there already.
    DialogScript::Step replaceProposedFile();
    // Saves so, answering the one question the save asks by `answer`, which gives `question`.
    void saveAnswering(const QString& answer, QString& question);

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

DialogScript::Step TestDatabaseSafety::replaceProposedFile() {
    return typeNameOfFileToReplace(QFileInfo(m_database).fileName());
}

void TestDatabaseSafety::saveAnswering(const QString& answer, QString& question) {
    QString defaultButton;
    bool wholeQuestionShown = false;
    DialogScript script({replaceProposedFile(), [&](QWidget* asked) {
                             defaultButton = defaultButtonOf(asked);
                             const auto* label = asked->findChild<QLabel*>("Label1");
                             wholeQuestionShown =
                                 label->heightForWidth(label->width()) <= label->height();
                             answerBy(answer, asked);
                         }});
    m_driver->clickTab(1);
    QCOMPARE(script.seen, (QStringList{"CMDialog1", "AllYesNo"}));
    QCOMPARE(script.messages, QList<int>());
    QCOMPARE(defaultButton, "AllNo");
    question = script.questions.value(0);
    QVERIFY2(wholeQuestionShown, qPrintable(question));
}

void TestDatabaseSafety::saveKeepsTheReplacedFile() {
    m_driver->openThroughDialog("Savings.TQD");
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
    addAnswerRows();
}

void TestDatabaseSafety::failedBackupAsks() {
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    const bool saved = replaced;
    m_driver->openThroughDialog("Savings.TQD");
    // The user's data folder is a file: no backup can be made there.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY(QDir().mkpath(QFileInfo(data).absolutePath()));
    QFile blocker(data);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(fundDatabase().addRecord(purchase(1, QDate(2010, 1, 1), 99)));
    const QByteArray before = contentOf(m_database);

    QString question;
    saveAnswering(answer, question);
    QVERIFY2(question.startsWith("No backup of Savings.TQD could be made"), qPrintable(question));
    QVERIFY2(question.contains(QDir::toNativeSeparators(data)), qPrintable(question));
    QCOMPARE(contentOf(m_database) != before, saved);
    QCOMPARE(fundDatabase().changedFlag(), saved ? 0 : 1);
    QCOMPARE(fundDatabase().recordCount(), 4);
}

void TestDatabaseSafety::backupOpensFromTheOpenDialog() {
    m_driver->openThroughDialog("Savings.TQD");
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

void TestDatabaseSafety::openInAnotherCopyIsTold() {
    const QString lock = DatabaseLock::lockFileOf(m_database);
    QCOMPARE(QFileInfo(lock).fileName(), ".Savings.TQD.lock");
    OtherCopy other(m_database);
    QVERIFY(QTest::qWaitFor([&] { return lockHolder(lock) == other.process(); }, 20000));

    QString told;
    {
        DialogScript script({typeFileName("Savings.TQD"), readMessage(told)},
                            DialogScript::Messages::Scripted);
        m_driver->clickTab(0);
        QCOMPARE(script.seen, (QStringList{"CMDialog1", "AMsgbox"}));
    }
    QCOMPARE(told, QStringLiteral("Savings.TQD is open in another copy of Fennimar as well "
                                  "(process %1 on %2). If both save it, the one that saves "
                                  "second is asked before it replaces the other's records.")
                       .arg(other.process())
                       .arg(QSysInfo::machineHostName()));
    // Told, not refused: the records are there to work on.
    QCOMPARE(fundDatabase().recordCount(), 3);
    QCOMPARE(lockHolder(lock), other.process());

    // A copy killed leaves its lock behind; it blocks nothing and is not told of.
    other.kill();
    QVERIFY(QFileInfo::exists(lock));
    m_driver->openThroughDialog("Savings.TQD");
    QCOMPARE(lockHolder(lock), QCoreApplication::applicationPid());
    // Leaving the manager lets go of the file.
    m_driver->close();
    QVERIFY(!QFileInfo::exists(lock));
}

void TestDatabaseSafety::saveOverAChangedFileAsks_data() {
    addAnswerRows();
}

void TestDatabaseSafety::saveOverAChangedFileAsks() {
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    m_driver->openThroughDialog("Savings.TQD");
    QVERIFY(fundDatabase().addRecord(purchase(1, QDate(2010, 1, 1), 99)));
    // Meanwhile another copy saved its own five records there.
    writeDatabase(m_database, 5);
    const QByteArray theirs = contentOf(m_database);

    QString question;
    saveAnswering(answer, question);
    QCOMPARE(question,
             "Savings.TQD was changed on the disk since it was opened or last saved here, "
             "perhaps by another copy of Fennimar. Replace it with the records here? The "
             "version on the disk is kept as a backup.");

    // Both versions survive: theirs in the file or in its newest backup, ours in the file or
    // still in memory.
    FundDatabase onDisk;
    QVERIFY(readTqdFile(m_database, onDisk));
    QCOMPARE(fundDatabase().recordCount(), 4);
    if (replaced) {
        QCOMPARE(onDisk.recordCount(), 4);
        QCOMPARE(contentOf(backupsOf(m_database).constLast()), theirs);
        QCOMPARE(fundDatabase().changedFlag(), 0);
        // What this copy saved is no change: the next save asks nothing.
        DialogScript again({replaceProposedFile()});
        m_driver->clickTab(1);
        QCOMPARE(again.seen, QStringList{"CMDialog1"});
    } else {
        QCOMPARE(contentOf(m_database), theirs);
        QVERIFY(backupsOf(m_database).isEmpty());
        QCOMPARE(fundDatabase().changedFlag(), 1);
    }
}

QTEST_MAIN(TestDatabaseSafety)
#include "tst_database_safety.moc"
