#include "ui/manager/record_entry_controller.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/dates.h"
#include "funds/entry_date.h"
#include "funds/fund_database.h"
#include "funds/manager_session.h"
#include "funds/record_entry.h"
#include "funds/record_listing.h"
#include "funds/tqd_file.h"
#include "state/program_state.h"
#include "ui/manager/fund_cur_val_input.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/input_events.h"
#include "ui/widgets/input_field.h"

namespace {

const QString FundNamePrompt =
    QStringLiteral(" Type in the name of the fund or               company.");
const QString AddFundCaption = QStringLiteral("&Add Fund Name");
constexpr int ManagerInputs = 6;

bool isDateCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'/' || c == u'.' || c == u'-' || c == u' ';
}

// Refusals that leave the row as typed, so the user can mend it.
bool isRowRefusal(Message message) {
    return message == Message::NoTransactionType || message == Message::MustHaveADate ||
           message == Message::CorrectDateFormat || message == Message::RecordNotSaved ||
           message == Message::RecordNotCorrected || message == Message::WrongOrMissingEntry;
}

}  // namespace

RecordEntryController::RecordEntryController(QWidget* page, const EntryControls& controls,
                                             std::function<void()> closeHelp)
    : QObject(page),
      m_page(page),
      m_controls(controls),
      m_fundsEdit(controls.funds->lineEdit()),
      m_typeEdit(controls.transType->lineEdit()),
      m_closeHelp(std::move(closeHelp)) {
    for (InputField* box : {m_controls.date, m_controls.price, m_controls.shares, m_controls.fees,
                            m_controls.cashDividend}) {
        box->setSelectAllOnFocus(false);
        box->setExtraDecimals(4);
    }
    // Chosen from, never typed into: a paste or a drop would show a name nothing was set up for.
    for (QComboBox* list : {m_controls.funds, m_controls.transType}) {
        list->lineEdit()->setReadOnly(true);
    }
    m_controls.price->setNext(m_controls.shares);
    m_controls.cashDividend->setNext(m_controls.addRecord);
    for (QObject* watched :
         {static_cast<QObject*>(m_controls.funds), static_cast<QObject*>(m_controls.transType),
          static_cast<QObject*>(m_controls.funds->lineEdit()),
          static_cast<QObject*>(m_controls.transType->lineEdit()),
          static_cast<QObject*>(m_controls.date)}) {
        watched->installEventFilter(this);
    }

    connect(controls.createFund, &QPushButton::clicked, this, &RecordEntryController::addFund);
    connect(m_controls.funds, &QComboBox::activated, this, &RecordEntryController::chooseFund);
    connect(m_controls.transType, &QComboBox::activated, this, &RecordEntryController::chooseType);
    connect(m_controls.addRecord, &QPushButton::clicked, this, &RecordEntryController::addRecord);
    connect(controls.correctRecord, &QPushButton::clicked, this,
            &RecordEntryController::correctRecord);
    connect(controls.deleteRecord, &QPushButton::clicked, this,
            &RecordEntryController::deleteRecord);
}

void RecordEntryController::addFund() {
    m_closeHelp();
    if (!settleDate()) {
        return;
    }
    ManagerState& manager = programState().manager;
    manager.editMode = EditMode::None;
    const LineRule keptInTheFile{
        tqdTextKeeps,
        QStringLiteral(
            "Left out of the name, since a database file cannot keep such characters: %1.")};
    const QString name = askLine(m_page->window(), FundNamePrompt, AddFundCaption, keptInTheFile);
    FundDatabase& database = fundDatabase();
    switch (addFundNamed(database, name)) {
        case AddFundResult::NothingTyped:
            return;
        case AddFundResult::LimitReached:
            showMessage(Message::FundLimit, m_page->window());
            return;
        case AddFundResult::Added:
            break;
    }
    manager.activeFund = manager.listedFund = database.fundCount();
    m_controls.funds->addItem(name);
    m_controls.funds->setCurrentIndex(m_controls.funds->count() - 1);
    manager.editRecord = 0;
    showCounts();
    listFundRecords();
}

void RecordEntryController::chooseFund() {
    m_closeHelp();
    ManagerState& manager = programState().manager;
    const FundDatabase& database = fundDatabase();
    // Duplicate names are allowed; the last fund of the name wins.
    for (int fund = 1; fund <= database.fundCount(); ++fund) {
        if (database.fundName(fund) == m_controls.funds->currentText()) {
            manager.activeFund = manager.listedFund = std::int16_t(fund);
        }
    }
    manager.editRecord = 0;
    manager.editMode = EditMode::None;
    showValueBoxes();
    disableEntryBoxes();
    clearEntryRow();
    listFundRecords();
}

void RecordEntryController::chooseType() {
    ManagerState& manager = programState().manager;
    if (manager.listedFund == 0) {
        showMessage(Message::ActiveFundNotChosen, m_page->window());
        m_controls.transType->setCurrentIndex(-1);
        m_controls.transType->clearEditText();
        m_controls.funds->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (InputField* box : {m_controls.date, m_controls.price, m_controls.shares, m_controls.fees,
                            m_controls.cashDividend}) {
        box->clear();
    }
    manager.editRecord = 0;
    manager.editMode = EditMode::None;
    programState().work.inputStore.assign(ManagerInputs, Money());
    m_type = typeFromDisplayName(m_controls.transType->currentText());
    enableEntryBoxes();
    showEntryBoxes();
}

bool RecordEntryController::activeFundShown() const {
    const QString shown = m_controls.funds->currentText();
    return !shown.isEmpty() && shown == fundDatabase().fundName(programState().manager.activeFund);
}

bool RecordEntryController::activeFundConfirmed() {
    if (activeFundShown()) {
        return true;
    }
    // While a correction is pending, another fund in the list means the record number is wrong.
    ManagerState& manager = programState().manager;
    showMessage(manager.editMode != EditMode::None ? Message::NotAValidRecordNumber
                                                   : Message::ActiveFundNotChosen,
                m_page->window());
    manager.editMode = EditMode::None;
    return false;
}

bool RecordEntryController::readyForEntryAction() {
    m_closeHelp();
    return settleDate() && activeFundConfirmed();
}

void RecordEntryController::addRecord() {
    if (!readyForEntryAction()) {
        return;
    }
    ManagerState& manager = programState().manager;
    const auto& store = programState().work.inputStore;
    EntryRow row;
    if (!m_controls.transType->currentText().isEmpty()) {
        row.type = m_type;
    }
    row.dateText = m_controls.date->text();
    row.price = store.at(1);
    row.shares = store.at(2);
    row.fees = store.at(3);
    row.cashDividend = store.at(4);
    const int correctedSlot = manager.editMode == EditMode::Correcting ? manager.editRecord : 0;

    Message refusal = Message::None;
    {
        BusyPointer busy;  // storing re-sorts the records by date
        refusal = StoreEntry(fundDatabase(), row, manager.activeFund, correctedSlot);
    }
    if (refusal == Message::CorrectDateFormat) {
        refuseDate();
    } else if (refusal != Message::None) {
        showMessage(refusal, m_page->window());
    }
    if (isRowRefusal(refusal) && correctedSlot == 0) {
        manager.editRecord = 0;
        return;
    }
    if (refusal == Message::None) {
        showCounts();
        disableEntryBoxes();
        listFundRecords();
    }
    showValueBoxes();
    clearEntryRow();
    manager.editRecord = 0;
    manager.editMode = EditMode::None;
}

void RecordEntryController::correctRecord() {
    if (!readyForEntryAction()) {
        return;
    }
    ManagerState& manager = programState().manager;
    manager.editMode = EditMode::Correcting;
    const QString answer = askRecordNumber(m_page->window());
    if (answer.isEmpty()) {
        manager.editMode = EditMode::None;
        return;
    }
    const FundDatabase& database = fundDatabase();
    const FundRecordChoice choice = findFundRecord(database, manager.activeFund, answer);
    if (choice.slot == 0) {
        showMessage(Message::NotAValidRecordNumber, m_page->window());
        programState().dialogs.recordNumberText.clear();
        manager.editRecord = 0;
        manager.editMode = EditMode::None;
        return;
    }
    manager.editRecord = std::int16_t(choice.slot);
    programState().dialogs.recordNumberText = QString::number(choice.number);

    const EntryRow row = correctionRowOf(database.record(choice.slot));
    m_type = row.type;
    m_controls.transType->setCurrentIndex(m_controls.transType->findText(displayNameOf(*row.type)));
    m_controls.transType->setEnabled(false);
    enableEntryBoxes();
    m_controls.date->setText(row.dateText);
    const std::pair<InputField*, Money> values[] = {{m_controls.price, row.price},
                                                    {m_controls.shares, row.shares},
                                                    {m_controls.fees, row.fees},
                                                    {m_controls.cashDividend, row.cashDividend}};
    for (const auto& [box, value] : values) {
        box->setValue(value);
        if (value.isZero()) {
            box->clear();
        }
    }
    showEntryBoxes();
}

void RecordEntryController::deleteRecord() {
    m_closeHelp();
    if (!settleDate()) {
        return;
    }
    ManagerState& manager = programState().manager;
    DialogHandOver& dialogs = programState().dialogs;
    if (!activeFundShown()) {
        showMessage(Message::ActiveFundNotChosen, m_page->window());
        return;
    }
    const bool fundIsEmpty = fundDatabase().fundRecordCount(manager.activeFund) == 0;
    if (!fundIsEmpty) {
        manager.editMode = EditMode::None;
        const QString answer = askRecordNumber(m_page->window());
        if (answer.isEmpty()) {
            return;
        }
        const FundRecordChoice choice = findFundRecord(fundDatabase(), manager.activeFund, answer);
        if (choice.slot == 0) {
            showMessage(Message::NotAValidRecordNumber, m_page->window());
            dialogs.recordNumberText.clear();
            manager.editRecord = 0;
            return;
        }
        manager.editRecord = std::int16_t(choice.slot);
        dialogs.recordNumberText = QString::number(choice.number);
    }
    if (!askQuestion(fundIsEmpty ? Question::DeleteFund : Question::DeleteRecord,
                     m_page->window())) {
        dialogs.recordNumberText.clear();
        manager.editRecord = 0;
        return;
    }
    if (fundIsEmpty) {
        deleteActiveFund();
    } else {
        deleteChosenRecord();
    }
}

void RecordEntryController::deleteChosenRecord() {
    ManagerState& manager = programState().manager;
    {
        BusyPointer busy;  // the removal runs through the date sort
        fundDatabase().removeRecord(manager.editRecord);
    }
    showCounts();
    manager.editMode = EditMode::None;
    programState().dialogs.recordNumberText.clear();
    manager.editRecord = 0;
    listFundRecords();
}

void RecordEntryController::deleteActiveFund() {
    ManagerState& manager = programState().manager;
    FundDatabase& database = fundDatabase();
    {
        BusyPointer busy;  // the removal runs through the name sort
        database.removeFund(manager.activeFund);
    }
    m_controls.funds->clear();
    m_controls.funds->addItems(fundNamesOf(database));
    m_controls.funds->setCurrentIndex(-1);
    m_controls.funds->clearEditText();
    showCounts();
    m_controls.databaseName->setText("Database: " + database.databaseName());
    manager.listedFund = manager.editRecord = manager.activeFund = 0;
}

void RecordEntryController::enableEntryBoxes() {
    if (!m_type) {
        return;
    }
    m_controls.date->setEnabled(true);
    switch (*m_type) {
        case TransactionType::Bought:
        case TransactionType::Sold:
            for (InputField* box : {m_controls.price, m_controls.shares, m_controls.fees}) {
                box->setEnabled(true);
            }
            break;
        case TransactionType::CashDividend:
            m_controls.cashDividend->setEnabled(true);
            break;
        case TransactionType::DividendShares:
        case TransactionType::UnitFee:
            m_controls.price->setEnabled(true);
            m_controls.shares->setEnabled(true);
            break;
        case TransactionType::FeeCash:
            m_controls.fees->setEnabled(true);
            break;
    }
    const bool sharesOnly =
        *m_type == TransactionType::UnitFee || *m_type == TransactionType::DividendShares;
    m_controls.shares->setNext(sharesOnly ? static_cast<QWidget*>(m_controls.addRecord)
                                          : m_controls.fees);
    m_controls.fees->setNext(*m_type == TransactionType::CashDividend
                                 ? static_cast<QWidget*>(m_controls.cashDividend)
                                 : m_controls.addRecord);
}

void RecordEntryController::showEntryBoxes() {
    showValueBoxes();
    if (!m_type) {
        return;
    }
    switch (*m_type) {
        case TransactionType::Bought:
        case TransactionType::Sold:
            m_controls.cashDividend->hide();
            break;
        case TransactionType::CashDividend:
            m_controls.price->hide();
            m_controls.shares->hide();
            m_controls.fees->hide();
            break;
        case TransactionType::DividendShares:
        case TransactionType::UnitFee:
            m_controls.fees->hide();
            m_controls.cashDividend->hide();
            break;
        case TransactionType::FeeCash:
            m_controls.price->hide();
            m_controls.shares->hide();
            m_controls.cashDividend->hide();
            break;
    }
}

void RecordEntryController::showValueBoxes() {
    for (InputField* box :
         {m_controls.price, m_controls.shares, m_controls.fees, m_controls.cashDividend}) {
        box->show();
    }
}

void RecordEntryController::disableEntryBoxes() {
    for (InputField* box : {m_controls.date, m_controls.price, m_controls.shares, m_controls.fees,
                            m_controls.cashDividend}) {
        box->setEnabled(false);
    }
}

void RecordEntryController::clearEntryRow() {
    m_controls.transType->setEnabled(true);
    m_controls.transType->setCurrentIndex(-1);
    m_controls.transType->clearEditText();
    for (InputField* box : {m_controls.date, m_controls.price, m_controls.shares, m_controls.fees,
                            m_controls.cashDividend}) {
        box->clear();
    }
}

void RecordEntryController::listFundRecords() {
    ManagerState& manager = programState().manager;
    WorkWindowState& work = programState().work;
    // Prices typed on the Current value tab belong to the records as they were.
    manager.fundValueTable =
        MoneyTable(ManagerState::FundValueRows, ManagerState::FundValueColumns);
    work.reportTexts = {};
    BusyPointer busy;
    try {
        work.reportTexts[1] = ListFundRecords(fundDatabase(), manager.listedFund);
    } catch (const OverflowError&) {
        // Only a file edited elsewhere holds figures whose totals do not fit.
        m_controls.results->clear();
        showMessage(Message::WrongOrMissingEntry, m_page->window());
        return;
    }
    // The new listing replaces the old at once: emptying the box first would lay it out twice.
    m_controls.results->setPlainText(work.reportTexts[1]);
}

void RecordEntryController::showCounts() {
    const FundDatabase& database = fundDatabase();
    m_controls.fundCount->setText("Funds: " + labelNumber(database.fundCount()));
    m_controls.recordCount->setText("Records: " + labelNumber(database.recordCount()));
}

bool RecordEntryController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_controls.date) {
        return filterDateKeys(event);
    }
    if (watched == m_controls.funds || watched == m_fundsEdit) {
        return filterListKeys(m_controls.funds, event);
    }
    if (watched == m_controls.transType || watched == m_typeEdit) {
        return filterListKeys(m_controls.transType, event);
    }
    return false;
}

// Both lists are chosen from, never typed into.
bool RecordEntryController::filterListKeys(QComboBox* list, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isEnterKey(key)) {
        (list == m_controls.funds ? static_cast<QWidget*>(m_controls.transType) : m_controls.date)
            ->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (key->key() == Qt::Key_Delete) {
        if (list == m_controls.transType) {
            showValueBoxes();
            clearEntryRow();
            disableEntryBoxes();
        }
        return true;
    }
    if (key->key() == Qt::Key_Backspace || key->matches(QKeySequence::Paste) ||
        (!key->text().isEmpty() && key->text().front().isPrint())) {
        QApplication::beep();
        return true;
    }
    return false;
}

bool RecordEntryController::filterDateKeys(QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        if (!leavesTheWindow(static_cast<QFocusEvent*>(event))) {
            m_dateCheckPending = true;
            // Over another dialog the check waits for the next action on the page.
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activeModalWidget() == nullptr) {
                    settleDate();
                }
            });
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isEnterKey(key)) {
        if (m_type == TransactionType::CashDividend) {
            m_controls.cashDividend->setFocus(Qt::TabFocusReason);
        } else if (m_type == TransactionType::FeeCash) {
            m_controls.fees->setFocus(Qt::TabFocusReason);
        } else if (m_type) {
            m_controls.price->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    if (key->key() == Qt::Key_Backspace) {
        m_controls.date->backspace();
        return true;
    }
    // Caret movement and shortcuts are the box's own (it refuses a paste itself); typed
    // characters, with AltGr, Alt and Meta too, must pass the date's own filter.
    if (!typesCharacter(key)) {
        return false;
    }
    if (isDateCharacter(key->text().front())) {
        m_controls.date->insert(key->text().left(1));
    } else {
        QApplication::beep();
    }
    return true;
}

bool RecordEntryController::settleDate() {
    if (!m_dateCheckPending) {
        return true;
    }
    m_dateCheckPending = false;
    // A row put away in the meantime (another tab, a cleared row) has nothing left to check.
    if (!m_controls.date->isVisible() || !m_controls.date->isEnabled() ||
        readEntryDate(m_controls.date->text()).isValid()) {
        return true;
    }
    refuseDate();
    return false;
}

void RecordEntryController::refuseDate() {
    showMessage(Message::CorrectDateFormat, m_page->window());
    m_controls.date->setText(FormatPattern(QDate::currentDate(), "Short Date"));
    m_controls.date->setFocus(Qt::OtherFocusReason);
}
