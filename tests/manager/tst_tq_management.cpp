#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <QAbstractItemView>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>

#include "../support/controls.h"
#include "../support/dialog_steps.h"
#include "../support/failing_flush.h"
#include "../support/file_bytes.h"
#include "../support/file_size_limit.h"
#include "../support/manager_driver.h"
#include "../support/posted_layouts.h"
#include "../support/private_mounts.h"
#include "../support/scratch_home.h"
#include "core/dates.h"
#include "../support/fund_fixtures.h"
#include "funds/fund_database.h"
#include "funds/tqd_file.h"
#include "funds/tqd_format.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/manager/tq_management.h"

namespace {

QString textOf(const QWidget* window, const QString& name) {
    return control<QLabel>(window, name)->text();
}

void clickButton(const QWidget* window, const QString& name) {
    QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
}

// Answers the yes/no question with a button, Escape or its close box.
DialogScript::Step answerBy(const QString& how) {
    // The strings come from the data tables of the tests. Whatever is not "Escape" or "close box"
    // is answered with a button, and that means No unless the text is exactly "Yes".
    if (how == "Escape") {
        return pressEscape();
    }
    if (how == "close box") {
        return closeBox();
    }
    return answer(how == "Yes");
}

// Fund numbers count from 1 in the order the funds were added. The amounts are stored as given,
// with no check that they agree, so a test can also build a fee record with neither price nor
// shares.
TransactionRecord record(int fund, TransactionType type, Money price, Money shares, Money fees,
                         Money bookValue, QDate date) {
    TransactionRecord entry;
    entry.fundNumber = std::int16_t(fund);
    entry.type = type;
    entry.sharePrice = price;
    entry.shares = shares;
    entry.fees = fees;
    entry.bookValue = bookValue;
    entry.tradeDate = date;
    return entry;
}

// Two funds, added out of name order, and three records.
void writeSampleDatabase(const QString& path) {
    // Zeta Growth becomes fund 1 and Alpha Income fund 2, the reverse of their name order, so a
    // test can tell a fund's number from its place in a list. The book values follow from the
    // figures: 10 x 100 = 1000 bought, the same plus a fee of 50 = 1050, and 10 x -100 = -1000
    // sold.
    FundDatabase database;
    database.addFund("Zeta Growth");
    database.addFund("Alpha Income");
    const Money ten = Money::fromInteger(10), hundred = Money::fromInteger(100);
    QVERIFY(database.addRecord(record(1, TransactionType::Bought, ten, hundred, Money(),
                                      Money::fromInteger(1000), QDate(2001, 3, 5))));
    QVERIFY(
        database.addRecord(record(2, TransactionType::Bought, ten, hundred, Money::fromInteger(50),
                                  Money::fromInteger(1050), QDate(2002, 1, 9))));
    QVERIFY(database.addRecord(record(2, TransactionType::Sold, ten, -hundred, Money(),
                                      Money::fromInteger(-1000), QDate(2003, 7, 1))));
    // QVERIFY returns from the function it stands in. In a helper like this one the failure is
    // recorded, but the caller runs on.
    QVERIFY(writeTqdFile(path, database));
}

// WriteOnly cuts an existing file down to nothing first, so the bytes given are the whole content
// afterwards. They reach the disk at the latest when the QFile goes out of scope.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}


}  // namespace

class TestTqManagement : public QObject {
    Q_OBJECT
public:
    // Before QApplication starts any thread.
    static void initMain() { s_privateMounts = PrivateMounts::enter(); }

private Q_SLOTS:
    // Qt Test calls these two around each test function, and for a test with a data table around
    // each row, so no row sees the window or the folder of the one before.
    void init();
    void cleanup();

    void opensOnEntryTabWithEmptyDatabase();
    void openReadsTypedFileName_data();
    void openReadsTypedFileName();
    void openOffersLowerCaseExtension();
    void unreadableFileKeepsOpenDatabase_data();
    void unreadableFileKeepsOpenDatabase();
    void cancelledDialogChangesNothing_data();
    void cancelledDialogChangesNothing();
    void saveWritesTypedFileName_data();
    void saveWritesTypedFileName();
    void saveDialogStartFolder_data();
    void saveDialogStartFolder();
    void fileDialogShowsColumns_data();
    void fileDialogShowsColumns();
    void failedSaveTellsWhy_data();
    void failedSaveTellsWhy();
    void openTellsWhatItDidNotRead_data();
    void openTellsWhatItDidNotRead();
    void recordsOffTheirTypeAreListed();
    void openRefusesWhatIsNotAFile();
    void quotedFileNameIsSavedWhereTyped_data();
    void quotedFileNameIsSavedWhereTyped();
    void fundNameLeavesOutWhatTheFileCannotKeep_data();
    void fundNameLeavesOutWhatTheFileCannotKeep();
    void saveRefusesANameTheFileCannotKeep();
    void tabsNeedRecords_data();
    void tabsNeedRecords();
    void listPagesShowFundsInNameOrder();
    void helpToggleRestoresListing();
    void tabChangeClosesHelp();
    void printNeedsReport();
    void exitWithUnsavedRecordsAsks_data();
    void exitWithUnsavedRecordsAsks();
    void openOverUnsavedRecordsAsksFirst_data();
    void openOverUnsavedRecordsAsksFirst();
    void exitWithoutUnsavedRecordsAsksNothing_data();
    void exitWithoutUnsavedRecordsAsksNothing();
    void keyboardOrder_data();
    void keyboardOrder();
    void enterPressesPageButton();
    void fileShortcutsFromEveryPage_data();
    void fileShortcutsFromEveryPage();
    void topRowStaysPutWhenFileOpens();

private:
    // Opens the sample database through the Open file tab and its dialog.
    void openSample();

    // Lives as long as the test object, across all the tests. Its documents() folder is where the
    // save dialog has to start when no file was opened.
    ScratchHome m_home;
    // Made anew in init() and destroyed in cleanup(). Pointers to controls taken from it are good
    // for one test at most.
    std::unique_ptr<ManagerDriver> m_driver;
    // Full path of the sample file in the driver's folder. Tests type the bare name in the dialog
    // and use this path for copying and comparing.
    QString m_sample;
    QStringList m_mounts;  // unmounted before the scratch folder goes
    // Static because initMain() runs before the test object exists. When it is false, the rows
    // that need a file system of their own are skipped.
    static inline bool s_privateMounts = false;
};

void TestTqManagement::init() {
    // The dialog starts in the program's folder, the driver's scratch folder.
    m_driver = std::make_unique<ManagerDriver>();
    m_sample = m_driver->path("Sample.TQD");
    // The file is only put on disk here. The window opens with an empty database, and a test that
    // wants the records calls openSample().
    writeSampleDatabase(m_sample);
    QVERIFY(m_driver->open());
}

void TestTqManagement::cleanup() {
    for (const QString& mount : std::as_const(m_mounts)) {
        PrivateMounts::unmount(mount);
    }
    // The test object is reused, so a path left in the list would be unmounted again after the
    // next test.
    m_mounts.clear();
    m_driver.reset();
}

void TestTqManagement::openSample() {
    // The bare name is enough because the dialog starts in the driver's folder, where init() wrote
    // the file.
    DialogScript script({typeFileName("Sample.TQD")}, DialogScript::Messages::Scripted);
    m_driver->clickTab(0);
    // With scripted messages a message box would be listed here as "AMsgbox", so one entry also
    // proves that the file was read without complaint.
    QCOMPARE(script.seen, QStringList{"CMDialog1"});
    QCOMPARE(fundDatabase().recordCount(), 3);
}

void TestTqManagement::opensOnEntryTabWithEmptyDatabase() {
    // Whatever an earlier visit left behind is gone when the manager opens.
    m_driver->close();
    fundDatabase().addFund("Left over");
    fundDatabase().setChangedFlag(1);
    fundDatabase().setDatabaseName("Old.TQD");
    programState().work.reportTexts[1] = "old listing";
    programState().inputBox.editedFlag = 1;
    QVERIFY(m_driver->open());

    QCOMPARE(m_driver->window()->windowTitle(), "Investment manager");
    auto* tabs = m_driver->control<QTabWidget>("SSTab2");
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(tabs->currentWidget()->objectName(), "AllFramesIM_2");
    QCOMPARE(programState().work.previousTab, 2);
    QCOMPARE(programState().dialogs.dialogAnchor, 2);
    QCOMPARE(programState().work.inputStore, std::vector<Money>(6));
    QCOMPARE(programState().inputBox.editedFlag, 0);
    QCOMPARE(fundDatabase().fundCount(), 0);
    QCOMPARE(fundDatabase().changedFlag(), 0);

    auto* funds = m_driver->control<QComboBox>("EFunds");
    QCOMPARE(funds->count(), 0);
    QCOMPARE(funds->currentText(), "Click dn/arrow for funds list");
    // The first box, focused with the window, shows its text selected.
    QCOMPARE(QApplication::focusWidget(), funds);
    QCOMPARE(funds->lineEdit()->selectedText(), "Click dn/arrow for funds list");
    QCOMPARE(textOf(m_driver->window(), "ENumFunds"), "Funds:  0");
    QCOMPARE(textOf(m_driver->window(), "ENumRec"), "Records:  0");
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: ");
    QVERIFY(m_driver->control<QPlainTextEdit>("EResults")->toPlainText().isEmpty());
    auto* types = m_driver->control<QComboBox>("ETransType");
    QCOMPARE(types->count(), 6);
    QCOMPARE(types->itemText(3), "Dividend Shares");
    QVERIFY(types->currentText().isEmpty());
}

void TestTqManagement::openReadsTypedFileName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("upper-case extension") << "Sample.TQD";
    QTest::newRow("lower-case extension") << "copy.tqd";
}

void TestTqManagement::openReadsTypedFileName() {
    QFETCH(QString, fileName);
    // The sample is already there under its own name, and QFile::copy() fails when the target
    // exists.
    if (fileName != "Sample.TQD") {
        QVERIFY(QFile::copy(m_sample, m_driver->path(fileName)));
    }
    // What the dialog shows is copied out while it is open and compared after the click. The
    // dialog may be gone by then, and a QCOMPARE inside the lambda would leave the lambda alone
    // and not the test.
    QString startFolder, presetName;
    DialogScript script({[&](QWidget* dialog) {
                            auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
                            startFolder = fileDialog->directory().absolutePath();
                            presetName = control<QLineEdit>(dialog, "fileNameEdit")->text();
                            typeFileName(fileName)(dialog);
                        }},
                        DialogScript::Messages::Scripted);
    m_driver->clickTab(0);

    QCOMPARE(script.seen, QStringList{"CMDialog1"});
    QCOMPARE(startFolder, QDir(m_driver->folder()).absolutePath());
    QVERIFY(presetName.isEmpty());
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), 2);
    // The refresh sorted the funds by name.
    auto* funds = m_driver->control<QComboBox>("EFunds");
    QCOMPARE(funds->count(), 2);
    QCOMPARE(funds->itemText(0), "Alpha Income");
    QCOMPARE(funds->itemText(1), "Zeta Growth");
    QCOMPARE(funds->currentText(), "Click dn/arrow for funds list");
    QCOMPARE(textOf(m_driver->window(), "ENumFunds"), "Funds:  2");
    QCOMPARE(textOf(m_driver->window(), "ENumRec"), "Records:  3");
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: " + fileName);
    QCOMPARE(fundDatabase().changedFlag(), 0);
    // The mode and the path are shared state that belongs to one run of the dialog. Both have to
    // be back at rest once the file is read, or the next use would start from them.
    QCOMPARE(programState().manager.fileDialogMode, FileDialogMode::Idle);
    QVERIFY(programState().manager.chosenPath.isEmpty());
}

void TestTqManagement::openOffersLowerCaseExtension() {
    // The dialog's filter has to hide this one. The two database files differ in the case of their
    // extension and both have to stay.
    writeBytes(m_driver->path("other.txt"), "x");
    QVERIFY(QFile::copy(m_sample, m_driver->path("lower.tqd")));
    QStringList listed;
    DialogScript script(
        {[&](QWidget* dialog) {
            auto* model = dialog->findChild<QFileSystemModel*>();
            const QModelIndex folder = model->index(m_driver->folder());
            // The model lists the folder in the background; the comparison below tells a failure.
            if (!QTest::qWaitFor([&] { return model->rowCount(folder) >= 2; }, 2000)) {
                qWarning("the file list did not fill");
            }
            for (int row = 0; row < model->rowCount(folder); ++row) {
                listed << model->fileName(model->index(row, 0, folder));
            }
            pressEscape()(dialog);
        }},
        DialogScript::Messages::Scripted);
    m_driver->clickTab(0);
    // The model may deliver rows in another order. The plain sort compares character codes, so the
    // capital S of "Sample.TQD" comes before the small l of "lower.tqd".
    listed.sort();
    QCOMPARE(listed, (QStringList{"Sample.TQD", "lower.tqd"}));
}

void TestTqManagement::unreadableFileKeepsOpenDatabase_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("fewer records than the header says") << QByteArray(
        "3,1,\"All Records\",\"31\"\r\n\"Alpha\",\" 1\"\r\n"
        "1,10,100,0,0,1000,\"B\",#2001-03-05#\r\n"
        "1,10,100,0,0,1000,\"B\",#2001-03-06#\r\n");
    QTest::newRow("not a database") << QByteArray("hello\r\n");
    QTest::newRow("empty file") << QByteArray();
}

void TestTqManagement::unreadableFileKeepsOpenDatabase() {
    QFETCH(QByteArray, bytes);
    FundDatabase full;
    fillToCapacity(full);
    QVERIFY(writeTqdFile(m_driver->path("Full.TQD"), full));
    {
        DialogScript script({typeFileName("Full.TQD")}, DialogScript::Messages::Scripted);
        m_driver->clickTab(0);
    }
    QCOMPARE(fundDatabase().recordCount(), FundDatabase::MaxRecords);
    programState().manager.fundValueTable.at(1, 2) = Money::fromInteger(20);
    const QStringList labels{"ENumFunds", "ENumRec", "EDbaseName"};
    QStringList labelsBefore;
    for (const QString& label : labels) {
        labelsBefore << textOf(m_driver->window(), label);
    }

    writeBytes(m_driver->path("Bad.TQD"), bytes);
    QString message;
    DialogScript script({typeFileName("Bad.TQD"), readMessage(message)},
                        DialogScript::Messages::Scripted);
    m_driver->clickTab(0);

    QCOMPARE(script.seen, (QStringList{"CMDialog1", "AMsgbox"}));
    QCOMPARE(message, messageText(13));
    const FundDatabase& kept = fundDatabase();
    QCOMPARE(kept.fundCount(), FundDatabase::MaxFunds);
    QCOMPARE(kept.recordCount(), FundDatabase::MaxRecords);
    QCOMPARE(kept.databaseName(), "Full.TQD");
    QCOMPARE(kept.changedFlag(), 0);
    QCOMPARE(kept.record(600), full.record(600));
    QCOMPARE(programState().manager.fundValueTable.at(1, 2), Money::fromInteger(20));
    QCOMPARE(m_driver->control<QComboBox>("EFunds")->count(), FundDatabase::MaxFunds);
    QStringList labelsAfter;
    for (const QString& label : labels) {
        labelsAfter << textOf(m_driver->window(), label);
    }
    QCOMPARE(labelsAfter, labelsBefore);
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), 2);
}

void TestTqManagement::cancelledDialogChangesNothing_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("dialogs");
    // Opening over unsaved records asks first; answered No, the file dialog follows.
    QTest::newRow("open") << 0 << QStringList{"AllYesNo", "CMDialog1"};
    QTest::newRow("save") << 1 << QStringList{"CMDialog1"};
}

void TestTqManagement::cancelledDialogChangesNothing() {
    QFETCH(int, tab);
    QFETCH(QStringList, dialogs);
    openSample();
    FundDatabase& database = fundDatabase();
    const Money one = Money::fromInteger(1);
    // Adding the record is also what marks the database as changed: the flag is expected to be 1
    // below although no line here sets it.
    QVERIFY(database.addRecord(
        record(1, TransactionType::FeeCash, Money(), Money(), one, one, QDate(2004, 2, 2))));
    const int records = database.recordCount();
    // A cancelled save must not leave a new or half-written file behind, so the folder is listed
    // before and after.
    const QStringList filesBefore = QDir(m_driver->folder()).entryList(QDir::Files);

    QList<DialogScript::Step> steps;
    // Steps are played in the order in which dialogs appear. The open row needs one more in front,
    // to answer the question before the file dialog can be cancelled.
    if (dialogs.size() > 1) {
        steps << [](QWidget* dialog) { clickButton(dialog, "AllNo"); };
    }
    steps << pressEscape();
    DialogScript script(steps, DialogScript::Messages::Scripted);
    m_driver->clickTab(tab);

    QCOMPARE(script.seen, dialogs);
    QCOMPARE(database.recordCount(), records);
    QCOMPARE(database.changedFlag(), 1);
    QCOMPARE(database.databaseName(), "Sample.TQD");
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: Sample.TQD");
    QCOMPARE(QDir(m_driver->folder()).entryList(QDir::Files), filesBefore);
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), 2);
    QCOMPARE(programState().manager.fileDialogMode, FileDialogMode::Idle);
}

void TestTqManagement::saveWritesTypedFileName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A name typed without an extension gets ".TQD", while a lower-case ".tqd" counts as an
    // extension already and is kept as typed.
    QTest::newRow("extension added") << "Saved"
                                     << "Saved.TQD";
    QTest::newRow("own extension kept") << "saved.tqd"
                                        << "saved.tqd";
}

void TestTqManagement::saveWritesTypedFileName() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    openSample();
    const Money fee = Money::fromInteger(25);
    // Fund 2 is Alpha Income, first by name, and this date lies before its records of 2002 and
    // 2003. The new record is therefore expected as number 1 of the saved file, where its fee of
    // 25 is looked for.
    QVERIFY(fundDatabase().addRecord(
        record(2, TransactionType::FeeCash, Money(), Money(), fee, fee, QDate(2000, 1, 1))));
    QString presetName;
    DialogScript script({[&](QWidget* dialog) {
                            // Read before the new name is typed over it. The name of the opened
                            // file has to be offered.
                            presetName = control<QLineEdit>(dialog, "fileNameEdit")->text();
                            typeFileName(typed)(dialog);
                        }},
                        DialogScript::Messages::Scripted);
    m_driver->clickTab(1);

    QCOMPARE(script.seen, QStringList{"CMDialog1"});
    QCOMPARE(presetName, "Sample.TQD");
    QCOMPARE(fundDatabase().changedFlag(), 0);
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: " + written);
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), 2);
    // Reading into a separate database checks what is on the disk; the one in memory would look
    // right even if nothing had been written.
    FundDatabase reread;
    QVERIFY(readTqdFile(m_driver->path(written), reread));
    QCOMPARE(reread.recordCount(), 4);
    // In the saved file Alpha Income is fund 1, although it was fund 2 in the sample. The saved
    // file numbers the funds by name.
    QCOMPARE(reread.fundName(1), "Alpha Income");
    QCOMPARE(reread.record(1).fees, fee);
}

void TestTqManagement::failedSaveTellsWhy_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("message");  // empty: the bad-name message
    QTest::newRow("folder vanished") << "vanished"
                                     << "%1: No such file or directory.";
    QTest::newRow("folder is a file") << "in a file"
                                      << "";
    QTest::newRow("file-size limit") << "size limit"
                                     << "%1: File too large.";
    QTest::newRow("read-only folder") << "read-only"
                                      << "%1: Read-only file system.";
    QTest::newRow("full device") << "full"
                                 << "%1: No space left on device.";
    QTest::newRow("flush fails") << "flush fails"
                                 << "%1: Input/output error.";
}

void TestTqManagement::failedSaveTellsWhy() {
    QFETCH(QString, how);
    QFETCH(QString, message);
    const bool ownFileSystem = how == "read-only" || how == "full";
    if (ownFileSystem && !s_privateMounts) {
        QSKIP("this system gives the test no mount namespace of its own");
    }
    openSample();
    FundDatabase& database = fundDatabase();
    // Records enough that the file is larger than the size limit below.
    for (int day = 0; day < 200; ++day) {
        const Money fee = Money::fromInteger(day + 1);
        QVERIFY(database.addRecord(record(1, TransactionType::FeeCash, Money(), Money(), fee, fee,
                                          QDate(2010, 1, 1).addDays(day))));
    }
    QString folder = m_driver->folder();
    QString fileName = "Sample.TQD";
    if (ownFileSystem) {
        folder = m_driver->path(how);
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(PrivateMounts::mountSmall(folder, 8));
        m_mounts << folder;
        QVERIFY(QFile::copy(m_sample, folder + "/Sample.TQD"));
        if (how == "read-only") {
            QVERIFY(PrivateMounts::makeReadOnly(folder));
        } else {
            writeBytes(folder + "/filler", QByteArray(4096, 'x'));
        }
    } else if (how == "vanished") {
        folder = m_driver->path("gone");
        fileName = "Saved.TQD";
    } else if (how == "in a file") {
        fileName = "Sample.TQD/Saved.TQD";
    }
    const QString path = folder + "/" + fileName;
    const QByteArray before = contentOf(path);
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files);

    QString shown;
    QList<DialogScript::Step> steps = {before.isEmpty() ? typeFileName(path)
                                                        : typeNameOfFileToReplace(path)};
    // A flush that fails fails the backup of the file first; saving anyway meets it again.
    if (how == "flush fails") {
        steps << answer(true);
    }
    steps << readMessage(shown);
    DialogScript script(steps, DialogScript::Messages::Scripted);
    {
        std::optional<FileSizeLimit> limit;
        if (how == "size limit") {
            limit.emplace(4096);
        }
        std::optional<FailingFlush> failing;
        if (how == "flush fails") {
            failing.emplace();
        }
        m_driver->clickTab(1);
    }

    QCOMPARE(script.seen.last(), "AMsgbox");
    QCOMPARE(shown, message.isEmpty()
                        ? messageText(25)
                        : "Not saved to " + message.arg(path) +
                              " Nothing there was changed, and the records are still here.");
    QCOMPARE(database.changedFlag(), 1);
    QCOMPARE(database.recordCount(), 203);
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: Sample.TQD");
    QCOMPARE(contentOf(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files), filesBefore);
}

void TestTqManagement::openTellsWhatItDidNotRead_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::addColumn<int>("records");
    // An end-of-file mark after the last record is no reason to complain: all three records are
    // read and no message appears.
    QTest::newRow("end-of-file mark") << "end_of_file_mark.tqd"
                                      << "" << 3;
    QTest::newRow("end-of-file marks after the last field")
        << "end_of_file_mark_after_last_field.tqd"
        << "" << 3;
    QTest::newRow("lines after the counted records")
        << "lines_after_records.tqd"
        << "2 lines after the last record of lines_after_records.tqd were not read. They are not "
           "part of the database, and saving will not keep them."
        << 1;
    QTest::newRow("figures off their type") << "figures_off_their_type.tqd"
                                            << "" << 4;
    // These files are refused whole. A reader that kept the records before the bad spot would fail
    // here, since the count has to be 0.
    for (const char* refused : {"truncated.tqd", "end_of_file_mark_inside_records.tqd",
                                "end_of_file_mark_inside_a_field.tqd", "nineteen_funds.tqd",
                                "record_outside_the_funds.tqd", "unknown_type_letter.tqd"}) {
        QTest::newRow(refused) << refused << messageText(13) << 0;
    }
}

void TestTqManagement::openTellsWhatItDidNotRead() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(int, records);
    // Copied into the scratch folder so that the bare name can be typed and the fixture itself is
    // not touched.
    QVERIFY(QFile::copy(QStringLiteral(FIXTURES) + "/" + file, m_driver->path(file)));
    QString shown;
    // Rows without a message show one dialog, so the second step is not used there. The variable
    // then stays empty, which equals the empty message of the row.
    DialogScript script({typeFileName(file), readMessage(shown)}, DialogScript::Messages::Scripted);
    m_driver->clickTab(0);

    QCOMPARE(script.seen,
             (message.isEmpty() ? QStringList{"CMDialog1"} : QStringList{"CMDialog1", "AMsgbox"}));
    QCOMPARE(shown, message);
    QCOMPARE(fundDatabase().recordCount(), records);
    QCOMPARE(textOf(m_driver->window(), "ENumRec"), "Records:  " + QString::number(records));
    // A count of 0 marks the refused files in this table, and those must not leave their name on
    // the label.
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"),
             "Database: " + (records == 0 ? QString() : file));
    QCOMPARE(fundDatabase().changedFlag(), 0);
}

void TestTqManagement::recordsOffTheirTypeAreListed() {
    const QString file = "figures_off_their_type.tqd";
    QVERIFY(QFile::copy(QStringLiteral(FIXTURES) + "/" + file, m_driver->path(file)));
    DialogScript script({typeFileName(file)}, DialogScript::Messages::Scripted);
    m_driver->clickTab(0);
    auto* funds = m_driver->control<QComboBox>("EFunds");
    // The fund is picked from the open list with the mouse, as a user does it. Calling
    // setCurrentIndex() would change the entry without the activated() signal of a user's choice.
    funds->showPopup();
    QAbstractItemView* view = funds->view();
    // Popups may appear and vanish a little later than the call that asks for it, so both states
    // are waited for.
    QTRY_VERIFY(view->isVisible());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    QTRY_VERIFY(!view->isVisible());

    const QString listing = m_driver->control<QPlainTextEdit>("EResults")->toPlainText();
    // The short date depends on the system's settings. Building the expected text with the
    // program's own formatting keeps the comparison good under any of them.
    const auto date = [](int day) {
        return RSetField(FormatPattern(QDate(2001, 1, day), "Short Date"), 10);
    };
    // Each under its own type, its figures as the file holds them; a dividend-shares record's
    // div/unit value is its price times its shares.
    const QStringList lines = {
        "Fee Cash  " + date(2) +
            "      2.0000       .0000       5.00        .00        .00         5.00     1",
        "Cash Div. " + date(3) +
            "      3.0000       .0000        .00        .00      25.00       -25.00     2",
        "Div/Shrs. " + date(4) +
            "      4.0000     10.0000        .00      40.00        .00        40.00     3",
        "Unit Fee  " + date(5) +
            "       .0000     -5.0000        .00        .00        .00          .00     4",
        QString(96, u'_'),
        "Total:                                5.0000       5.00      40.00      25.00        "
        "20.00",
    };
    // The first three lines of the listing are left out of the comparison. The total line follows
    // from the four records: shares 10 - 5 = 5.0000, and in the last amount column 5 - 25 + 40 + 0
    // = 20.00.
    QCOMPARE(listing.split(u'\n').mid(3), lines);
}

void TestTqManagement::openRefusesWhatIsNotAFile() {
    openSample();
    const QString pipe = m_driver->path("Pipe.TQD");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString shown;
    DialogScript script({typeFileName("Pipe.TQD"), readMessage(shown)},
                        DialogScript::Messages::Scripted);
    QElapsedTimer clock;
    clock.start();
    m_driver->clickTab(0);

    // Nobody ever writes to the pipe: reading it would have held the window for good.
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(script.seen, (QStringList{"CMDialog1", "AMsgbox"}));
    QCOMPARE(shown, messageText(13));
    QCOMPARE(fundDatabase().recordCount(), 3);
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: Sample.TQD");
}

void TestTqManagement::quotedFileNameIsSavedWhereTyped_data() {
    QTest::addColumn<QString>("typed");  // %1: the test's folder
    QTest::addColumn<QString>("written");
    // The quote is dropped from the name and the rest stays together: a"b.TQD is written as
    // ab.TQD, in the folder that was typed and not in the one the dialog shows.
    QTest::newRow("in another folder") << "%1/other/a\"b.TQD"
                                       << "other/ab.TQD";
    QTest::newRow("in the folder shown") << "\"Quoted\" name.TQD"
                                         << "Quoted name.TQD";
}

void TestTqManagement::quotedFileNameIsSavedWhereTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // Made in advance for the first row, which saves into it. In the second row it stays empty,
    // and the listing below confirms that.
    QVERIFY(QDir(m_driver->folder()).mkdir("other"));
    openSample();
    // The sample was just read, so its flag is 0. Raising it makes the 0 after the click a sign
    // that the save went through.
    fundDatabase().setChangedFlag(1);
    DialogScript script({typeFileName(typed.arg(m_driver->folder()))},
                        DialogScript::Messages::Scripted);
    m_driver->clickTab(1);

    QCOMPARE(script.seen, QStringList{"CMDialog1"});
    QCOMPARE(fundDatabase().changedFlag(), 0);
    const QString name = QFileInfo(written).fileName();
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: " + name);
    FundDatabase reread;
    QVERIFY(readTqdFile(m_driver->path(written), reread));
    QCOMPARE(reread.recordCount(), 3);
    // Nothing was written under the part after the quote.
    const QStringList tqdFiles = {"*.TQD"};
    QStringList everywhere = QDir(m_driver->folder()).entryList(tqdFiles, QDir::Files) +
                             QDir(m_driver->path("other")).entryList(tqdFiles, QDir::Files);
    everywhere.sort();
    QStringList expected{"Sample.TQD", name};
    // The new name may sort before or after the sample: "Quoted name.TQD" comes before it,
    // "ab.TQD" after it because small letters follow capitals. Both lists are sorted so that their
    // order does not matter.
    expected.sort();
    QCOMPARE(everywhere, expected);
}

void TestTqManagement::fundNameLeavesOutWhatTheFileCannotKeep_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("leftOut");  // empty: no notice
    // The notice tells about the latest change to the line. Typing is one change per character, so
    // the last one, 本, is the one still named. Pasting is a single change and names all three. The
    // spaces around Ω both survive, hence the two at the end of the kept name.
    QTest::newRow("typed") << QStringLiteral("Fonds Ω 日本") << false << "Fonds  "
                           << "Left out of the name, since a database file cannot keep such "
                              "characters: “本”.";
    QTest::newRow("pasted") << QStringLiteral("Fonds Ω 日本") << true << "Fonds  "
                            << "Left out of the name, since a database file cannot keep such "
                               "characters: “Ω” “日” “本”.";
    QTest::newRow("nothing left") << QStringLiteral("日本") << true << ""
                                  << "Left out of the name, since a database file cannot keep "
                                     "such characters: “日” “本”.";
    // The accented letters and the euro sign exist in that code page, so the name stays whole and
    // no notice is shown.
    QTest::newRow("code page 1252")
        << QStringLiteral("Société €uro") << false << QStringLiteral("Société €uro") << "";
}

void TestTqManagement::fundNameLeavesOutWhatTheFileCannotKeep() {
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, leftOut);
    QString shownName, notice;
    bool noticeShown = false;
    DialogScript script({[&](QWidget* dialog) {
                            auto* line = control<QLineEdit>(dialog, "InFName");
                            if (pasted) {
                                // Pasting hands the whole text to the line at once, a different
                                // way in from single key presses, and it has to be filtered too.
                                QApplication::clipboard()->setText(typed);
                                QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
                            } else {
                                typeText(line, typed);
                            }
                            shownName = line->text();
                            auto* label = control<QLabel>(dialog, "InFNameLeftOut");
                            // Has to be asked while the dialog is open: a label in a hidden dialog
                            // is not visible, whatever it says.
                            noticeShown = label->isVisible();
                            notice = label->text();
                            clickButton(dialog, "Acept");
                        }},
                        DialogScript::Messages::Scripted);
    m_driver->click("ECreateFund");

    QCOMPARE(script.seen, QStringList{"PrinterHeaderInput"});
    QCOMPARE(shownName, kept);
    QCOMPARE(noticeShown, !leftOut.isEmpty());
    if (noticeShown) {
        QCOMPARE(notice, leftOut);
    }
    auto* funds = m_driver->control<QComboBox>("EFunds");
    // With nothing left of the name, accepting the dialog creates no fund, not one with an empty
    // name.
    if (kept.isEmpty()) {
        QCOMPARE(fundDatabase().fundCount(), 0);
        QCOMPARE(funds->count(), 0);
    } else {
        QCOMPARE(fundDatabase().fundCount(), 1);
        QCOMPARE(fundDatabase().fundName(1), kept);
        QCOMPARE(funds->itemText(0), kept);
    }
}

void TestTqManagement::saveRefusesANameTheFileCannotKeep() {
    openSample();
    const QByteArray before = contentOf(m_sample);
    // Not through the fund-name dialog, which leaves such characters out.
    fundDatabase().addFund(QStringLiteral("Fonds Ω 日本"));
    fundDatabase().setChangedFlag(1);
    QString shown;
    DialogScript script({typeNameOfFileToReplace("Sample.TQD"), readMessage(shown)},
                        DialogScript::Messages::Scripted);
    m_driver->clickTab(1);

    QCOMPARE(script.seen.last(), "AMsgbox");
    // The message names the first character that cannot be kept, Ω, and not all three. It also
    // names the fund, so that the user knows which one to change.
    QCOMPARE(shown, QStringLiteral("Not saved: the fund name Fonds Ω 日本 holds “Ω”, which a "
                                   "database file cannot keep. Nothing on the disk was changed."));
    QCOMPARE(contentOf(m_sample), before);
    QCOMPARE(fundDatabase().changedFlag(), 1);
    // The two funds of the sample and the refused one: a refused save takes nothing out of memory.
    QCOMPARE(fundDatabase().fundCount(), 3);
}

void TestTqManagement::saveDialogStartFolder_data() {
    QTest::addColumn<bool>("openFile");
    QTest::newRow("file opened from a folder of the user") << true;
    QTest::newRow("records typed without a file") << false;
}

void TestTqManagement::saveDialogStartFolder() {
    QFETCH(bool, openFile);
    if (openFile) {
        openSample();
    } else {
        // A fund and a record are both needed, because saving without records brings up a message
        // in place of the dialog, as tabsNeedRecords() shows.
        fundDatabase().addFund("Alpha");
        const Money one = Money::fromInteger(1);
        QVERIFY(fundDatabase().addRecord(
            record(1, TransactionType::FeeCash, Money(), Money(), one, one, QDate(2004, 2, 2))));
    }
    QString startFolder;
    DialogScript script({[&](QWidget* dialog) {
        startFolder = qobject_cast<QFileDialog*>(dialog)->directory().absolutePath();
        pressEscape()(dialog);
    }});
    m_driver->clickTab(1);

    QCOMPARE(script.seen, QStringList{"CMDialog1"});
    // An opened file sets the folder in which its save begins. Records typed by hand have no such
    // folder, so the user's documents are used.
    const QString expected = openFile ? m_driver->folder() : m_home.documents();
    QCOMPARE(startFolder, QDir(expected).absolutePath());
}

void TestTqManagement::fileDialogShowsColumns_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("open") << 0;
    QTest::newRow("save") << 1;
}

void TestTqManagement::fileDialogShowsColumns() {
    QFETCH(int, tab);
    if (tab == 1) {
        openSample();
    }
    QStringList cutOff;
    DialogScript script({[&](QWidget* dialog) {
        auto* list = control<QTreeView>(dialog, "treeView");
        auto* model = dialog->findChild<QFileSystemModel*>();
        const QModelIndex folder = model->index(m_driver->folder());
        if (!QTest::qWaitFor([&] { return model->rowCount(folder) >= 1; }, 2000)) {
            qWarning("the file list did not fill");
        }
        const QHeaderView* header = list->header();
        const QFontMetrics metrics(list->font());
        for (int column = 0; column < 4; ++column) {
            const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
            if (right > header->viewport()->width()) {
                cutOff << "column " + QString::number(column) + " beyond the list";
            }
            const QString text = model->data(model->index(0, column, folder)).toString();
            // The text and the room the view keeps around it.
            if (metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth() >
                header->sectionSize(column)) {
                cutOff << text;
            }
        }
        // The type of the program's own files, once it is installed.
        const QString ownType = "Fennimar investment database";
        if (metrics.horizontalAdvance(ownType) + 2 * metrics.averageCharWidth() >
            header->sectionSize(2)) {
            cutOff << ownType;
        }
        pressEscape()(dialog);
    }});
    m_driver->clickTab(tab);
    QCOMPARE(script.seen, QStringList{"CMDialog1"});
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(", ")));
}

void TestTqManagement::tabsNeedRecords_data() {
    QTest::addColumn<int>("tab");
    QTest::newRow("save file") << 1;
    QTest::newRow("display data") << 3;
    QTest::newRow("current value") << 4;
}

void TestTqManagement::tabsNeedRecords() {
    QFETCH(int, tab);
    // A fund alone is not enough.
    fundDatabase().addFund("Empty fund");
    QString message;
    DialogScript script({readMessage(message)}, DialogScript::Messages::Scripted);
    m_driver->clickTab(tab);

    QCOMPARE(script.seen, QStringList{"AMsgbox"});
    QCOMPARE(message, messageText(15));
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), 2);
    // The fund was put into the database behind the window's back, so finding it in the box shows
    // that the refused tab change still refreshed the list.
    QCOMPARE(m_driver->control<QComboBox>("EFunds")->count(), 1);
    QCOMPARE(programState().work.previousTab, 2);
}

void TestTqManagement::listPagesShowFundsInNameOrder() {
    openSample();
    m_driver->clickTab(3);
    auto* list = m_driver->control<QListWidget>("DDispFunds");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), "Alpha Income");
    QCOMPARE(list->item(1)->text(), "Zeta Growth");
    QCOMPARE(list->currentRow(), 0);
    // The first row is Alpha Income, but the active fund is 2, its number by order of adding. A
    // row of the list is not a fund number.
    QCOMPARE(programState().manager.activeFund, 2);

    // A price typed for the first fund is shown again on the next visit.
    programState().manager.fundValueTable.at(1, 2) = Money::fromInteger(20);
    // Leaves for the entry page and comes to the value page from there, so that the page has to
    // fill its boxes from the table. The 20 stored with index 2 then appears in row 0, beside
    // Alpha Income.
    m_driver->clickTab(2);
    m_driver->clickTab(4);
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), 4);
    // Two funds fill two rows. The third stands for the unused ones: no name, no price, and a box
    // that takes no input.
    const QString shown[] = {"Alpha Income", "Zeta Growth", ""};
    const QString prices[] = {"20.0000", ".0000", ""};
    for (int row = 0; row < 3; ++row) {
        const QString index = QString::number(row);
        QCOMPARE(textOf(m_driver->window(), "CVFundName_" + index), shown[row]);
        auto* price = m_driver->control<QLineEdit>("CVInPrice_" + index);
        QCOMPARE(price->text(), prices[row]);
        QCOMPARE(price->isEnabled(), row < 2);
    }
}

void TestTqManagement::helpToggleRestoresListing() {
    auto* results = m_driver->control<QPlainTextEdit>("EResults");
    auto* help = m_driver->control<QPushButton>("EHelp");
    // The report box shows line ends as "\n".
    auto asShown = [](QString text) { return text.replace(LineBreak, "\n"); };
    const QString listing =
        "Trans-         Trade" + LineBreak + "Bought    " + LineBreak + "Total:";
    // Sets up the state after a listing by hand, in the stored text and in the box, since there
    // are no records to list. Closing help has to bring back this text.
    programState().work.reportTexts[1] = listing;
    results->setPlainText(listing);

    m_driver->click("EHelp");
    QCOMPARE(help->text(), "Close &Help");
    const QString shown = results->toPlainText();
    // The text is made when help opens and names the number of funds, 0 here because no file was
    // opened.
    QVERIFY(shown.startsWith("On startup Funds: 0."));
    QVERIFY(shown.contains("\n      Bought       " +
                           FormatPattern(QDate::currentDate(), "Short Date") + "     10.00"));
    // The listing has slot 1 and the help text slot 2, so showing help does not overwrite the
    // listing. Slot 2 is emptied when help closes.
    QCOMPARE(asShown(programState().work.reportTexts[2]), shown);

    m_driver->click("EHelp");
    QCOMPARE(help->text(), "&Help");
    QCOMPARE(results->toPlainText(), asShown(listing));
    QVERIFY(programState().work.reportTexts[2].isEmpty());
}

void TestTqManagement::tabChangeClosesHelp() {
    openSample();
    m_driver->click("EHelp");
    // No steps at all: the tab change has to close help by itself, without a message or a
    // question.
    DialogScript script({}, DialogScript::Messages::Scripted);
    m_driver->clickTab(3);
    m_driver->clickTab(2);

    QVERIFY(script.seen.isEmpty());
    QCOMPARE(m_driver->control<QPushButton>("EHelp")->text(), "&Help");
    QVERIFY(m_driver->control<QPlainTextEdit>("EResults")->toPlainText().isEmpty());
    QVERIFY(programState().work.reportTexts[2].isEmpty());
    QCOMPARE(m_driver->control<QComboBox>("EFunds")->currentText(),
             "Click dn/arrow for funds list");
}

void TestTqManagement::printNeedsReport() {
    QString message;
    DialogScript script({readMessage(message)}, DialogScript::Messages::Scripted);
    m_driver->click("EPrint");
    // No listing was made since the window opened, so there is nothing to print and a message
    // takes the place of the print dialog.
    QCOMPARE(script.seen, QStringList{"AMsgbox"});
    QCOMPARE(message, messageText(2));
}

void TestTqManagement::exitWithUnsavedRecordsAsks_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("exitButton");  // empty: the window's close box
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stays");
    // Only No leaves: a question closed without an answer keeps the records.
    const std::pair<const char*, bool> answers[] = {
        {"Yes", true}, {"No", false}, {"Escape", true}, {"close box", true}};
    // Four answers by four ways out make sixteen rows. addRow() builds the names from a printf
    // pattern, which is why the answers are plain C strings.
    for (const auto& [how, stays] : answers) {
        QTest::addRow("EExit, %s", how) << 2 << "EExit" << how << stays;
        QTest::addRow("DExit, %s", how) << 3 << "DExit" << how << stays;
        QTest::addRow("CVExit, %s", how) << 4 << "CVExit" << how << stays;
        QTest::addRow("window's close box, %s", how) << 2 << "" << how << stays;
    }
}

void TestTqManagement::exitWithUnsavedRecordsAsks() {
    QFETCH(int, tab);
    QFETCH(QString, exitButton);
    QFETCH(QString, how);
    QFETCH(bool, stays);
    openSample();
    // The records are still those of the file. Raising the flag is enough to bring up the
    // question, as long as there are records.
    fundDatabase().setChangedFlag(1);
    m_driver->clickTab(tab);

    QString question;
    DialogScript script({[&](QWidget* dialog) {
                            question = control<QLabel>(dialog, "Label1")->text();
                            answerBy(how)(dialog);
                        }},
                        DialogScript::Messages::Scripted);
    if (exitButton.isEmpty()) {
        m_driver->window()->close();
    } else {
        m_driver->click(exitButton);
    }
    // A widget deleted with deleteLater() lives on until its event is handled, and no event loop
    // gets round to that before the checks. Handling the event here lets window() show whether the
    // manager is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(script.seen, QStringList{"AllYesNo"});
    QVERIFY(question.contains("File changed. Sample.TQD file in memory will be erased."));
    if (stays) {
        QVERIFY(m_driver->window() != nullptr);
        QVERIFY(m_driver->window()->isVisible());
        QCOMPARE(fundDatabase().recordCount(), 3);
        QCOMPARE(fundDatabase().changedFlag(), 1);
        // Going back to the records also means staying on the page where the exit button was
        // pressed.
        QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), tab);
    } else {
        QVERIFY(m_driver->window() == nullptr);
        // Leaving empties the shared database at once and does not wait for the next opening.
        QCOMPARE(fundDatabase().recordCount(), 0);
        QCOMPARE(fundDatabase().fundCount(), 0);
        QCOMPARE(fundDatabase().changedFlag(), 0);
        QVERIFY(fundDatabase().databaseName().isEmpty());
    }
}

void TestTqManagement::openOverUnsavedRecordsAsksFirst_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stays");
    QTest::newRow("yes: go back and save") << "Yes" << true;
    QTest::newRow("no: open the file") << "No" << false;
    QTest::newRow("Escape: no answer, stay") << "Escape" << true;
    QTest::newRow("close box: no answer, stay") << "close box" << true;
}

void TestTqManagement::openOverUnsavedRecordsAsksFirst() {
    QFETCH(QString, how);
    QFETCH(bool, stays);
    openSample();
    FundDatabase& database = fundDatabase();
    const Money one = Money::fromInteger(1);
    QVERIFY(database.addRecord(
        record(1, TransactionType::FeeCash, Money(), Money(), one, one, QDate(2004, 2, 2))));

    QString question;
    // The step after this one, for the file dialog, is used just in the row that answers No. In
    // the others the question is the last dialog, and seen has one entry.
    DialogScript script({[&](QWidget* dialog) {
                             question = control<QLabel>(dialog, "Label1")->text();
                             answerBy(how)(dialog);
                         },
                         typeFileName("Sample.TQD")},
                        DialogScript::Messages::Scripted);
    m_driver->clickTab(0);

    QVERIFY(question.startsWith("File changed. Sample.TQD file in memory will be erased."));
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), 2);
    if (stays) {
        QCOMPARE(script.seen, QStringList{"AllYesNo"});
        // The three records of the sample and the added one. After No the file is read again and
        // the added one is gone, which leaves 3.
        QCOMPARE(database.recordCount(), 4);
        QCOMPARE(database.changedFlag(), 1);
    } else {
        QCOMPARE(script.seen, (QStringList{"AllYesNo", "CMDialog1"}));
        QCOMPARE(database.recordCount(), 3);
        // The records in memory are now those of the file: nothing is left unsaved.
        QCOMPARE(database.changedFlag(), 0);
    }
}

void TestTqManagement::exitWithoutUnsavedRecordsAsksNothing_data() {
    QTest::addColumn<bool>("openFile");
    QTest::newRow("opened and unchanged") << true;
    QTest::newRow("changed but no records") << false;
}

void TestTqManagement::exitWithoutUnsavedRecordsAsksNothing() {
    QFETCH(bool, openFile);
    if (openFile) {
        openSample();
    } else {
        fundDatabase().addFund("No records yet");
        // A raised flag with a fund but no records does not count as unsaved work, so the manager
        // closes without a question.
        fundDatabase().setChangedFlag(1);
    }
    DialogScript script({}, DialogScript::Messages::Scripted);
    m_driver->click("EExit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(script.seen.isEmpty());
    QVERIFY(m_driver->window() == nullptr);
    QCOMPARE(fundDatabase().fundCount(), 0);
    QCOMPARE(fundDatabase().changedFlag(), 0);
}

void TestTqManagement::keyboardOrder_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("chooseType");
    QTest::addColumn<QStringList>("expected");  // from the first focus round to it again
    // The part of the order that both entry rows share. The bar with the tabs comes last, and
    // after it the focus is back at the fund list.
    const QStringList entryButtons{"ECreateFund", "EAddaRec", "ECorrectRec",
                                   "EDelRec",     "EPrint",   "EHelp",
                                   "EExit",       "EResults", "qt_tabwidget_tabbar"};
    // Until a type is chosen the entry row is locked and Tab passes it over.
    QTest::newRow("entry page, no type")
        << 2 << false << QStringList{"EFunds", "ETransType"} + entryButtons;
    QTest::newRow("entry page, Bought")
        << 2 << true
        << QStringList{"EFunds", "ETransType", "EInDate", "EInPrice", "EInNumShrs", "EInComm"} +
               entryButtons;
    QTest::newRow("display page")
        << 3 << false << QStringList{"DDispFunds", "DDisplall",          "DPrint", "DHelp", "DExit",
                                     "DDResults",  "qt_tabwidget_tabbar"};
    // Two price boxes, one for each fund of the sample. The boxes of the unused rows are disabled,
    // and Tab passes over disabled controls.
    QTest::newRow("current value page")
        << 4 << false << QStringList{"CVInPrice_0", "CVInPrice_1", "CVCalc",
                                     "CVPrint",     "CVGraph",     "CVHelp",
                                     "CVExit",      "CVResults",   "qt_tabwidget_tabbar"};
}

void TestTqManagement::keyboardOrder() {
    QFETCH(int, tab);
    QFETCH(bool, chooseType);
    QFETCH(QStringList, expected);
    // A new window starts in the fund list.
    QCOMPARE(focusedControlName(), "EFunds");
    openSample();
    if (tab != 2) {
        m_driver->clickTab(tab);
    }
    // The open dialog just closed; the focus shows once the window is active again.
    m_driver->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_driver->window()));
    DialogScript messages;
    if (chooseType) {
        // A fund first, then its type, by the arrow keys.
        for (const char* name : {"EFunds", "ETransType"}) {
            auto* list = m_driver->control<QComboBox>(name);
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, Qt::Key_Down);
        }
        QCOMPARE(m_driver->control<QComboBox>("ETransType")->currentText(), "Bought");
        m_driver->control("EFunds")->setFocus(Qt::TabFocusReason);
    }
    // Each page starts in its first box or list (on a loaded machine the window takes a moment
    // to be active again after the file dialog).
    QTRY_COMPARE(focusedControlName(), expected.first());
    QCOMPARE(tabRound(), expected);
    QCOMPARE(messages.messages, QList<int>());
}

void TestTqManagement::enterPressesPageButton() {
    auto* help = m_driver->control<QPushButton>("EHelp");
    help->setFocus(Qt::TabFocusReason);
    // Both Enter keys are tried, the main one to open help and the one on the keypad to close it.
    // The caption changes each time, so it shows that each key worked.
    QTest::keyClick(help, Qt::Key_Return);
    QCOMPARE(help->text(), "Close &Help");
    QTest::keyClick(help, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(help->text(), "&Help");
}

void TestTqManagement::fileShortcutsFromEveryPage_data() {
    QTest::addColumn<bool>("records");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("fileName");  // typed into the file dialog; empty: Escape
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QList<int>>("messages");
    const QStringList fileDialog{"CMDialog1"};
    QTest::newRow("empty, Ctrl+O")
        << false << false << 2 << int(Qt::Key_O) << "Sample.TQD" << fileDialog << QList<int>{};
    QTest::newRow("empty, Ctrl+S: no records")
        << false << false << 2 << int(Qt::Key_S) << "" << QStringList{} << QList<int>{15};
    const char* pages[] = {"", "", "entry", "display", "current value"};
    for (int page = 2; page <= 4; ++page) {
        QTest::addRow("records, %s page, Ctrl+O", pages[page])
            << true << false << page << int(Qt::Key_O) << "" << fileDialog << QList<int>{};
        QTest::addRow("records, %s page, Ctrl+S", pages[page])
            << true << false << page << int(Qt::Key_S) << "Sample.TQD" << fileDialog
            << QList<int>{};
    }
    // As on the tab, unsaved records are asked about first; Escape stays with them.
    QTest::newRow("unsaved records, Ctrl+O asks first")
        << true << true << 3 << int(Qt::Key_O) << "" << QStringList{"AllYesNo"} << QList<int>{};
}

void TestTqManagement::fileShortcutsFromEveryPage() {
    QFETCH(bool, records);
    QFETCH(bool, unsaved);
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(QString, fileName);
    QFETCH(QStringList, dialogs);
    QFETCH(QList<int>, messages);
    if (records) {
        // Opened without its dialog, after which the window would first have to be active again.
        m_driver->window()->openFile(m_sample);
        QCOMPARE(fundDatabase().recordCount(), 3);
        fundDatabase().setChangedFlag(unsaved ? 1 : 0);
        if (page != 2) {
            m_driver->clickTab(page);
        }
    }
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), page);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QVERIFY(m_driver->window()->isAncestorOf(focused));

    // The save goes over the file that was opened, as the dialog proposes.
    const DialogScript::Step answer = fileName.isEmpty() ? pressEscape()
                                      : key == Qt::Key_S ? typeNameOfFileToReplace(fileName)
                                                         : typeFileName(fileName);
    DialogScript script({answer});
    QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(script.seen, dialogs);
    QCOMPARE(script.messages, messages);
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), 2);
    if (key == Qt::Key_O && !fileName.isEmpty()) {
        QCOMPARE(fundDatabase().recordCount(), 3);
        QCOMPARE(m_driver->control<QComboBox>("EFunds")->itemText(0), "Alpha Income");
    }
    if (key == Qt::Key_S && !fileName.isEmpty()) {
        // Written as the tab writes it: the funds sorted by name, where the file had them not.
        QCOMPARE(contentOf(m_driver->path(fileName)), tqdBytes(fundDatabase()));
        QVERIFY(contentOf(m_driver->path(fileName)).contains("\"Alpha Income\",\" 1\""));
        QCOMPARE(fundDatabase().databaseName(), fileName);
    }
    QCOMPARE(fundDatabase().changedFlag(), unsaved ? 1 : 0);
}

void TestTqManagement::topRowStaysPutWhenFileOpens() {
    const QString longName = "A database file with a rather long name of its own.TQD";
    QVERIFY(QFile::copy(m_sample, m_driver->path(longName)));
    const QStringList row{"EFunds", "ECreateFund", "ENumFunds", "ENumRec", "EDbaseName"};
    auto geometries = [&] {
        QList<QRect> found;
        for (const QString& name : row) {
            found << m_driver->control(name)->geometry();
        }
        return found;
    };
    const QList<QRect> before = geometries();
    DialogScript script({typeFileName(longName)}, DialogScript::Messages::Scripted);
    m_driver->clickTab(0);
    QCOMPARE(fundDatabase().recordCount(), 3);
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: " + longName);
    deliverPostedLayouts();
    QCOMPARE(geometries(), before);
}

// Calls initMain() before it makes the QApplication, then runs the slots in the order in which the
// class declares them. The moc output is included below because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TestTqManagement)
#include "tst_tq_management.moc"
