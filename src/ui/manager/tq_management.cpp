#include "ui/manager/tq_management.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/program_folder.h"
#include "funds/file_folders.h"
#include "funds/fund_database.h"
#include "funds/manager_session.h"
#include "funds/tqd_file.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/manager/current_value_page.h"
#include "ui/manager/display_page.h"
#include "ui/manager/entry_page.h"
#include "ui/manager/file_directory.h"
#include "ui/manager/trade_import_action.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/out_of_memory.h"
#include "ui/widgets/window_conventions.h"

namespace {
enum Tab { OpenTab, SaveTab, EntryTab, DisplayTab, CurrentValueTab };

// Tells why a save did not happen: a name the file cannot keep, a name that is no file's, or
// what the system said.
void showSaveFailure(const TqdSaveResult& result, const QString& path, QWidget* window) {
    switch (result.failure) {
        case SaveFailure::UnkeptCharacter:
            showMessage(Message::NameNotKept, window, {result.fundName, result.character});
            break;
        case SaveFailure::BadFileName:
            showMessage(Message::BadFilename, window);
            break;
        case SaveFailure::Device:
            showMessage(Message::SaveFailed, window,
                        {QDir::toNativeSeparators(path), result.systemError});
            break;
        case SaveFailure::None:
            break;
    }
}

// The prices typed on Current value belong to the database they were typed for.
void clearCurrentValueTable() {
    programState().manager.fundValueTable =
        MoneyTable(ManagerState::FundValueRows, ManagerState::FundValueColumns);
}
}  // namespace

TqManagement::TqManagement(QWidget* parent)
    : QWidget(parent),
      m_tabs(new QTabWidget(this)),
      m_entry(new EntryPage),
      m_display(new DisplayPage),
      m_currentValue(new CurrentValuePage) {
    setObjectName("TqManagement");
    setWindowTitle("Investment manager");
    setAttribute(Qt::WA_DeleteOnClose);
    startManagerSession();

    m_tabs->setObjectName("SSTab2");
    auto addFrame = [this](QWidget* frame, const QString& caption) {
        if (frame->objectName().isEmpty()) {
            frame->setObjectName("AllFramesIM_" + QString::number(m_tabs->count()));
        }
        m_tabs->addTab(frame, caption);
    };
    // The file tabs are actions; their frames stay empty.
    addFrame(new QFrame, "Open file");
    addFrame(new QFrame, "Save file");
    addFrame(m_entry, "Add - edit records");
    addFrame(m_display, "Display data");
    addFrame(m_currentValue, "Current value");
    (new QVBoxLayout(this))->addWidget(m_tabs);

    for (QPushButton* exit :
         {m_entry->exitButton(), m_display->exitButton(), m_currentValue->exitButton()}) {
        connect(exit, &QPushButton::clicked, this, &QWidget::close);
    }
    // Tab runs through the page, then reaches the tabs; the hidden pages are passed over.
    setTabOrderOf(m_entry->tabOrder() + m_display->tabOrder() + m_currentValue->tabOrder() +
                  QList<QWidget*>{m_tabs->tabBar()});
    connect(m_tabs, &QTabWidget::currentChanged, this, &TqManagement::ChangesSSTab2);
    // Imported trades are shown as after a change of tab.
    addTradeImport(this, m_entry->findChild<QComboBox*>("EFunds"), m_entry->results(), [this] {
        if (m_tabs->currentIndex() == EntryTab) {
            ChangesSSTab2();
        } else {
            m_tabs->setCurrentIndex(EntryTab);
        }
    });
    // The file tabs from any page, also where the tab bar's keys cannot reach them: an empty
    // database refuses the pages on their way.
    for (const auto& [keys, tab] :
         {std::pair{QKeySequence::Open, OpenTab}, std::pair{QKeySequence::Save, SaveTab}}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this, tab] { m_tabs->setCurrentIndex(tab); });
    }
    installWindowConventions();
    m_tabs->setCurrentIndex(EntryTab);
}

void TqManagement::ChangesSSTab2() {
    const int tab = m_tabs->currentIndex();
    WorkWindowState& work = programState().work;
    work.previousTab = std::int16_t(tab);
    work.reportTexts[1].clear();
    work.reportTexts[2].clear();
    for (QPlainTextEdit* box :
         {m_currentValue->results(), m_display->results(), m_entry->results()}) {
        box->clear();
    }
    FundDatabase& database = fundDatabase();
    {
        BusyPointer busy;
        SortFundsByName(database);
    }

    const bool done = runTellingOutOfMemory(this, [&] {
        switch (tab) {
            case OpenTab:
                openDatabase();
                break;
            case SaveTab:
                saveDatabase();
                break;
            case EntryTab:
                showEntryPage();
                break;
            case DisplayTab:
                if (recordsExist()) {
                    m_display->refresh(fundNamesOf(database));
                    programState().manager.activeFund = database.fundCount();
                }
                break;
            case CurrentValueTab:
                if (recordsExist()) {
                    m_currentValue->refresh(fundNamesOf(database), prepareCurrentValues(database));
                }
                break;
        }
    });
    if (!done) {
        // What the tab had begun is dropped; a file tab goes back to the records.
        ManagerState& manager = programState().manager;
        manager.fileDialogMode = FileDialogMode::Idle;
        manager.chosenPath.clear();
        if (tab == OpenTab || tab == SaveTab) {
            m_tabs->setCurrentIndex(EntryTab);
        }
    }
    // The page starts in its first box; choosing tabs by keys keeps the focus on the tabs. A file
    // tab has switched on by now, and that switch has placed it.
    if (m_tabs->currentIndex() == tab && focusWidget() != m_tabs->tabBar()) {
        focusFirstInputBox(m_tabs->currentWidget());
    }
}

void TqManagement::showEntryPage() {
    const FundDatabase& database = fundDatabase();
    m_entry->refresh(fundNamesOf(database), database.recordCount(), database.databaseName());
    ManagerState& manager = programState().manager;
    manager.listedFund = 0;
    manager.editRecord = 0;
}

bool TqManagement::recordsExist() {
    if (fundDatabase().recordCount() != 0) {
        return true;
    }
    showMessage(Message::NoRecords, this);
    m_tabs->setCurrentIndex(EntryTab);
    return false;
}

void TqManagement::openDatabase() {
    ManagerState& manager = programState().manager;
    // Opening replaces the records in memory, so unsaved ones are asked about first, as on
    // leaving: the user can go back and save them instead of losing them without a word.
    if (staysForUnsavedRecords()) {
        m_tabs->setCurrentIndex(EntryTab);
        return;
    }
    manager.fileDialogMode = FileDialogMode::Open;
    manager.chosenPath = fundDatabase().databaseName();
    // The program's folder is the current one; the sample database lies there.
    FileDirectory(this, m_lastUsedFolder.isEmpty() ? QDir::currentPath() : m_lastUsedFolder);
    const QString chosen = manager.chosenPath;
    const bool cancelled = manager.fileDialogMode == FileDialogMode::Cancelled;
    manager.fileDialogMode = FileDialogMode::Idle;
    manager.chosenPath.clear();
    if (cancelled) {
        clearCurrentValueTable();
        m_tabs->setCurrentIndex(EntryTab);
    } else {
        openFile(chosen);
    }
}

void TqManagement::openFile(const QString& path) {
    readDatabase(path);
    // A change of tab refreshes the page itself; only the page already shown needs it here.
    if (m_tabs->currentIndex() == EntryTab) {
        ChangesSSTab2();
    } else {
        m_tabs->setCurrentIndex(EntryTab);
    }
}

void TqManagement::readDatabase(const QString& path) {
    // Read aside and taken only when whole: a file that cannot be read, or memory that runs out,
    // leaves the open database, and the prices typed for it, as they were.
    FundDatabase read;
    TqdResult result;
    QByteArray bytes;
    if (!runTellingOutOfMemory(this, [&] { result = readTqdFile(path, read, &bytes); })) {
        return;
    }
    if (!result) {
        showMessage(Message::FileNotReadable, this);
        return;
    }
    FundDatabase& database = fundDatabase();
    database = std::move(read);
    // What was just read matches its file: nothing is unsaved.
    database.setChangedFlag(0);
    clearCurrentValueTable();
    m_lastUsedFolder = QFileInfo(path).absolutePath();
    m_guard.opened(path, bytes, this);
    if (result.ignoredLines > 0) {
        showMessage(Message::LinesNotRead, this,
                    {QString::number(result.ignoredLines), database.databaseName()});
    }
}

void TqManagement::saveDatabase() {
    ManagerState& manager = programState().manager;
    FundDatabase& database = fundDatabase();
    if (database.recordCount() == 0) {
        showMessage(Message::NoRecords, this);
    } else {
        manager.fileDialogMode = FileDialogMode::Save;
        manager.chosenPath = database.databaseName();
        FileDirectory(this, saveFolder(m_lastUsedFolder, programFolder()));
        if (manager.fileDialogMode != FileDialogMode::Cancelled &&
            m_guard.maySave(manager.chosenPath, this)) {
            if (const TqdSaveResult saved = writeTqdFile(manager.chosenPath, database)) {
                m_lastUsedFolder = QFileInfo(manager.chosenPath).absolutePath();
                m_guard.saved(manager.chosenPath, database, this);
            } else {
                showSaveFailure(saved, manager.chosenPath, this);
            }
        }
    }
    manager.fileDialogMode = FileDialogMode::Idle;
    manager.chosenPath.clear();
    m_tabs->setCurrentIndex(EntryTab);
}

bool TqManagement::staysForUnsavedRecords() {
    const FundDatabase& database = fundDatabase();
    if (!hasUnsavedRecords(database)) {
        return false;
    }
    programState().dialogs.databaseName = database.databaseName();
    // Only a plain No lets the records go: a question closed by Escape or its close box has
    // not been answered, and guessing No there would throw the records away.
    return askYesNo(Question::GoBackAndSave, this) != Answer::No;
}

void TqManagement::closeEvent(QCloseEvent* event) {
    if (staysForUnsavedRecords()) {
        event->ignore();
        return;
    }
    endManagerSession();
    event->accept();
}
