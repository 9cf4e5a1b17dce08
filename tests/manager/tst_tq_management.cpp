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

#include "../support/controls.h"
#include "../support/dialog_steps.h"
#include "../support/manager_driver.h"
#include "../support/scratch_home.h"
#include "manager/fund_database.h"
#include "manager/tq_management.h"
#include "manager/tqd_file.h"
#include "shell/dialog_texts.h"
#include "shell/formatting.h"
#include "state/program_state.h"

namespace {

QString textOf(const QWidget* window, const QString& name) {
    return control<QLabel>(window, name)->text();
}

void clickButton(const QWidget* window, const QString& name) {
    QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
}

// Answers the yes/no question with a button, Escape or its close box.
DialogScript::Step answerBy(const QString& how) {
    if (how == "Escape") {
        return pressEscape();
    }
    if (how == "close box") {
        return closeBox();
    }
    return answer(how == "Yes");
}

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
    QVERIFY(writeTqdFile(path, database));
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class TestTqManagement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnEntryTabWithEmptyDatabase();
    void openReadsTypedFileName_data();
    void openReadsTypedFileName();
    void openOffersLowerCaseExtension();
    void unreadableFileEmptiesManager_data();
    void unreadableFileEmptiesManager();
    void cancelledDialogChangesNothing_data();
    void cancelledDialogChangesNothing();
    void saveWritesTypedFileName_data();
    void saveWritesTypedFileName();
    void failedSaveKeepsChangedFlag();
    void saveDialogStartFolder_data();
    void saveDialogStartFolder();
    void fileDialogShowsColumns_data();
    void fileDialogShowsColumns();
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

private:
    // Opens the sample database through the Open file tab and its dialog.
    void openSample();

    ScratchHome m_home;
    std::unique_ptr<ManagerDriver> m_driver;
    QString m_sample;
};

void TestTqManagement::init() {
    // The dialog starts in the program's folder, the driver's scratch folder.
    m_driver = std::make_unique<ManagerDriver>();
    m_sample = m_driver->path("Sample.TQD");
    writeSampleDatabase(m_sample);
    QVERIFY(m_driver->open());
}

void TestTqManagement::cleanup() {
    m_driver.reset();
}

void TestTqManagement::openSample() {
    DialogScript script({typeFileName("Sample.TQD")}, DialogScript::Messages::Scripted);
    m_driver->clickTab(0);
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
    if (fileName != "Sample.TQD") {
        QVERIFY(QFile::copy(m_sample, m_driver->path(fileName)));
    }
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
    QCOMPARE(programState().manager.fileDialogMode, FileDialogMode::Idle);
    QVERIFY(programState().manager.chosenPath.isEmpty());
}

void TestTqManagement::openOffersLowerCaseExtension() {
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
    listed.sort();
    QCOMPARE(listed, (QStringList{"Sample.TQD", "lower.tqd"}));
}

void TestTqManagement::unreadableFileEmptiesManager_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("fewer records than the header says") << QByteArray(
        "3,1,\"All Records\",\"31\"\r\n\"Alpha\",\" 1\"\r\n"
        "1,10,100,0,0,1000,\"B\",#2001-03-05#\r\n"
        "1,10,100,0,0,1000,\"B\",#2001-03-06#\r\n");
    QTest::newRow("not a database") << QByteArray("hello\r\n");
    QTest::newRow("empty file") << QByteArray();
}

void TestTqManagement::unreadableFileEmptiesManager() {
    QFETCH(QByteArray, bytes);
    openSample();
    writeBytes(m_driver->path("Bad.TQD"), bytes);
    QString message;
    DialogScript script({typeFileName("Bad.TQD"), readMessage(message)},
                        DialogScript::Messages::Scripted);
    m_driver->clickTab(0);

    QCOMPARE(script.seen, (QStringList{"CMDialog1", "AMsgbox"}));
    QCOMPARE(message, messageText(13));
    QCOMPARE(fundDatabase().fundCount(), 0);
    QCOMPARE(fundDatabase().recordCount(), 0);
    QCOMPARE(m_driver->control<QComboBox>("EFunds")->count(), 0);
    QCOMPARE(textOf(m_driver->window(), "ENumFunds"), "Funds:  0");
    QCOMPARE(textOf(m_driver->window(), "ENumRec"), "Records:  0");
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: ");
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
    QVERIFY(database.addRecord(
        record(1, TransactionType::FeeCash, Money(), Money(), one, one, QDate(2004, 2, 2))));
    const int records = database.recordCount();
    const QStringList filesBefore = QDir(m_driver->folder()).entryList(QDir::Files);

    QList<DialogScript::Step> steps;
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
    QVERIFY(fundDatabase().addRecord(
        record(2, TransactionType::FeeCash, Money(), Money(), fee, fee, QDate(2000, 1, 1))));
    QString presetName;
    DialogScript script({[&](QWidget* dialog) {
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
    FundDatabase reread;
    QVERIFY(readTqdFile(m_driver->path(written), reread));
    QCOMPARE(reread.recordCount(), 4);
    QCOMPARE(reread.fundName(1), "Alpha Income");
    QCOMPARE(reread.record(1).fees, fee);
}

void TestTqManagement::failedSaveKeepsChangedFlag() {
    openSample();
    fundDatabase().setChangedFlag(1);
    const QString path = m_driver->path("missing folder/Saved.TQD");
    QString message;
    DialogScript script({typeFileName(path), readMessage(message)},
                        DialogScript::Messages::Scripted);
    m_driver->clickTab(1);

    QCOMPARE(script.seen, (QStringList{"CMDialog1", "AMsgbox"}));
    QCOMPARE(message, messageText(25));
    QCOMPARE(fundDatabase().changedFlag(), 1);
    QCOMPARE(fundDatabase().recordCount(), 3);
    QCOMPARE(textOf(m_driver->window(), "EDbaseName"), "Database: Sample.TQD");
    QVERIFY(!QFile::exists(path));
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
    QCOMPARE(programState().manager.activeFund, 2);

    // A price typed for the first fund is shown again on the next visit.
    programState().manager.fundValueTable.at(1, 2) = Money::fromInteger(20);
    m_driver->clickTab(2);
    m_driver->clickTab(4);
    QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), 4);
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
    programState().work.reportTexts[1] = listing;
    results->setPlainText(listing);

    m_driver->click("EHelp");
    QCOMPARE(help->text(), "Close &Help");
    const QString shown = results->toPlainText();
    QVERIFY(shown.startsWith("On startup Funds: 0."));
    QVERIFY(shown.contains("\n      Bought       " +
                           FormatPattern(QDate::currentDate(), "Short Date") + "     10.00"));
    QCOMPARE(asShown(programState().work.reportTexts[2]), shown);

    m_driver->click("EHelp");
    QCOMPARE(help->text(), "&Help");
    QCOMPARE(results->toPlainText(), asShown(listing));
    QVERIFY(programState().work.reportTexts[2].isEmpty());
}

void TestTqManagement::tabChangeClosesHelp() {
    openSample();
    m_driver->click("EHelp");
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(script.seen, QStringList{"AllYesNo"});
    QVERIFY(question.contains("File changed. Sample.TQD file in memory will be erased."));
    if (stays) {
        QVERIFY(m_driver->window() != nullptr);
        QVERIFY(m_driver->window()->isVisible());
        QCOMPARE(fundDatabase().recordCount(), 3);
        QCOMPARE(fundDatabase().changedFlag(), 1);
        QCOMPARE(m_driver->control<QTabWidget>("SSTab2")->currentIndex(), tab);
    } else {
        QVERIFY(m_driver->window() == nullptr);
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

QTEST_MAIN(TestTqManagement)
#include "tst_tq_management.moc"
