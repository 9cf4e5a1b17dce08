#include "ui/manager/entry_page.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dates.h"
#include "funds/entry_help.h"
#include "funds/transaction_type.h"
#include "state/program_state.h"
#include "ui/manager/kept_place.h"
#include "ui/manager/manager_controls.h"
#include "ui/manager/record_entry_controller.h"
#include "ui/widgets/button_widths.h"
#include "ui/widgets/input_field.h"

namespace {
const QString HelpCaption = QStringLiteral("&Help");
const QString CloseHelpCaption = QStringLiteral("Close &Help");
const QString FundsPrompt = QStringLiteral("Click dn/arrow for funds list");

QLabel* captionFor(QWidget* control, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}
}  // namespace

EntryPage::EntryPage(QWidget* parent) : QFrame(parent) {
    setObjectName("AllFramesIM_2");
    m_controls.results = makeReportBox("EResults", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFundRow());
    layout->addWidget(buildRecordInput());
    layout->addWidget(buildButtonRow());
    layout->addWidget(m_controls.results, 1);
    new RecordEntryController(this, m_controls, [this] { runHelp(); });
}

QList<QWidget*> EntryPage::tabOrder() const {
    const EntryControls& c = m_controls;
    return {c.funds,        c.transType,    c.date,       c.price,     c.shares,
            c.fees,         c.cashDividend, c.createFund, c.addRecord, c.correctRecord,
            c.deleteRecord, m_print,        m_help,       m_exit,      c.results};
}

QWidget* EntryPage::buildFundRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);

    m_controls.funds = makeGreenCombo("EFunds", row);
    auto* createFund = m_controls.createFund = makeButton("ECreateFund", "Add &fund", row);
    grid->addWidget(captionFor(m_controls.funds, " Name of active fund", row), 0, 0);
    grid->addWidget(m_controls.funds, 1, 0);
    grid->addWidget(captionFor(createFund, " Add a new fund to database", row), 0, 1);
    grid->addWidget(createFund, 1, 1);

    m_controls.fundCount = new QLabel("Funds:  0", row);
    m_controls.fundCount->setObjectName("ENumFunds");
    m_controls.recordCount = new QLabel("Records:    0", row);
    m_controls.recordCount->setObjectName("ENumRec");
    m_controls.databaseName = new QLabel("Database: None", row);
    m_controls.databaseName->setObjectName("EDbaseName");
    grid->addWidget(m_controls.fundCount, 0, 2);
    grid->addWidget(m_controls.recordCount, 1, 2);
    grid->addWidget(m_controls.databaseName, 0, 3, 2, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(3, 1);
    // The counts and the name change with the file; the row's grid must not: the counts get
    // room for the largest, and the name only the room left (its whole text is its tip).
    const QFontMetrics metrics(m_controls.recordCount->font());
    grid->setColumnMinimumWidth(
        2, metrics.horizontalAdvance("Records:  600") + metrics.averageCharWidth());
    m_controls.databaseName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_controls.databaseName->setMinimumWidth(20 * metrics.averageCharWidth());
    return row;
}

QGroupBox* EntryPage::buildRecordInput() {
    auto* frame = new QGroupBox("Record input", this);
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);

    m_controls.transType = makeGreenCombo("ETransType", frame);
    const BoxFormat dateFormat{BoxKind::Text, QString(), 0};
    const BoxFormat moneyFormat{BoxKind::Money, "####,,##0.0000", 0};
    const BoxFormat sharesFormat{BoxKind::Number, "####,,##0.0000", 0};
    struct Column {
        QWidget* control;
        QString caption;
        bool hides = true;  // by a type that has no use for it
    };
    const Column columns[] = {
        {m_controls.transType, "Select Transaction type from list", false},
        {m_controls.date = new InputField("EInDate", dateFormat, 0, frame), "Transaction date",
         false},
        {m_controls.price = new InputField("EInPrice", moneyFormat, 1, frame),
         "Price of each share"},
        {m_controls.shares = new InputField("EInNumShrs", sharesFormat, 2, frame),
         "Number of shares"},
        {m_controls.fees = new InputField("EInComm", moneyFormat, 3, frame),
         "Total fees or commission"},
        {m_controls.cashDividend = new InputField("EInCashDiv", moneyFormat, 4, frame),
         "Total of cash dividends"},
    };
    int column = 0;
    for (const Column& entry : columns) {
        auto* label = captionFor(entry.control, entry.caption, frame);
        label->setWordWrap(true);
        grid->addWidget(label, 0, column);
        // A box a type hides keeps its place under its caption, and hiding it lays out nothing.
        QWidget* cell = entry.control;
        if (entry.hides) {
            auto* place = new KeptPlace(frame);
            place->hold(entry.control);
            cell = place;
        }
        grid->addWidget(cell, 1, column);
        ++column;
    }
    // The row starts empty and locked until a type is chosen.
    for (int i = 1; i < column; ++i) {
        columns[i].control->setEnabled(false);
    }
    return frame;
}

QWidget* EntryPage::buildButtonRow() {
    auto* row = new QWidget(this);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_controls.addRecord = makeButton("EAddaRec", "&Add Record", row);
    m_controls.correctRecord = makeButton("ECorrectRec", "&Correct record", row);
    m_controls.deleteRecord = makeButton("EDelRec", "&Delete record", row);
    for (QPushButton* button :
         {m_controls.addRecord, m_controls.correctRecord, m_controls.deleteRecord}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    m_print = makeButton("EPrint", "&Print", row);
    m_help = makeButton("EHelp", HelpCaption, row);
    m_exit = makeButton("EExit", "E&xit to menu", row);
    buttons->addWidget(m_print);
    buttons->addWidget(m_help);
    buttons->addWidget(m_exit);
    matchButtonWidths({m_controls.addRecord, m_controls.correctRecord, m_controls.deleteRecord,
                       m_print, m_help, m_exit},
                      {CloseHelpCaption});
    connect(m_print, &QPushButton::clicked, this, &EntryPage::print);
    connect(m_help, &QPushButton::clicked, this, &EntryPage::toggleHelp);
    return row;
}

void EntryPage::refresh(const QStringList& fundNames, int recordCount,
                        const QString& databaseName) {
    m_controls.funds->clear();
    m_controls.funds->addItems(fundNames);
    m_controls.funds->setCurrentIndex(-1);
    m_controls.funds->setEditText(FundsPrompt);
    // Selected as a box entered by Tab shows it, also when the focus comes with the window.
    m_controls.funds->lineEdit()->selectAll();
    runHelp();
    m_todayText = FormatPattern(QDate::currentDate(), "Short Date");
    m_controls.fundCount->setText("Funds: " + labelNumber(fundNames.size()));
    m_controls.recordCount->setText("Records: " + labelNumber(recordCount));
    m_controls.databaseName->setText("Database: " + databaseName);
    m_controls.databaseName->setToolTip(m_controls.databaseName->text());
    m_controls.transType->clear();
    for (TransactionType type : TransactionTypesInListOrder) {
        m_controls.transType->addItem(displayNameOf(type));
    }
    m_controls.transType->setCurrentIndex(-1);
}

void EntryPage::runHelp() {
    if (m_help->text() != CloseHelpCaption) {
        return;
    }
    WorkWindowState& work = programState().work;
    m_help->setText(HelpCaption);
    work.reportTexts[2].clear();
    m_controls.results->setPlainText(work.reportTexts[1]);
}

void EntryPage::toggleHelp() {
    if (m_help->text() == CloseHelpCaption) {
        runHelp();
        return;
    }
    QString& help = programState().work.reportTexts[2];
    m_help->setText(CloseHelpCaption);
    help = entryHelpText(m_todayText);
    m_controls.results->setPlainText(help);
}

void EntryPage::print() {
    printReportBox(*m_controls.results);
}
