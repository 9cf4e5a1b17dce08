#include "ui/manager/trade_import_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/dates.h"
#include "funds/csv_reader.h"
#include "ui/widgets/busy_pointer.h"

namespace {

const QString HelpText = QStringLiteral(
    "Each line of the file becomes one record, checked as a typed record is. Correct below how "
    "the file is written, which column holds what, and the type each word of the type column "
    "stands for. Refused lines are left out; new funds are added. Import stores the good lines; "
    "the database is saved only when you save it.");

const std::pair<QString, QChar> Separators[] = {{QStringLiteral("Comma"), u','},
                                                {QStringLiteral("Semicolon"), u';'},
                                                {QStringLiteral("Tab"), u'\t'}};
const std::pair<QString, DateOrder> DateOrders[] = {
    {QStringLiteral("Day-month-year"), DateOrder::DayMonthYear},
    {QStringLiteral("Month-day-year"), DateOrder::MonthDayYear},
    {QStringLiteral("Year-month-day"), DateOrder::YearMonthDay}};
const std::pair<QString, QChar> Decimals[] = {{QStringLiteral("Period"), u'.'},
                                              {QStringLiteral("Comma"), u','}};
const QString NoColumn = QStringLiteral("(none)");
const QString NoType = QStringLiteral("(refuse the line)");

// A list as wide as `characters`, however long its items: the dialog must fit a small screen,
// and the open list shows them whole.
QComboBox* makeList(const QString& name, QWidget* parent, int characters = 0) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    if (characters > 0) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(characters);
    }
    return list;
}

template <typename Choices, typename Value>
void selectValue(QComboBox* list, const Choices& choices, const Value& value) {
    int i = 0;
    for (const auto& choice : choices) {
        if (choice.second == value) {
            list->setCurrentIndex(i);
        }
        ++i;
    }
}

QLabel* captionFor(QWidget* control, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

QString figure(Money value) {
    return FormatPattern(value, "####,,##0.0000");
}

}  // namespace

TradeImportDialog::TradeImportDialog(const QString& fileName, const QString& text,
                                     const FundDatabase& database, QWidget* parent)
    : QDialog(parent), m_text(text), m_database(database) {
    setObjectName("TradeImportDialog");
    setWindowTitle("Import trades from " + fileName);
    {
        BusyPointer busy;
        m_settings = recogniseTradeSettings(text);
    }

    auto* help = new QLabel(HelpText, this);
    help->setObjectName("ImportHelp");
    help->setWordWrap(true);
    // Built in Tab order: how the file is written, the columns, the lines, the buttons.
    QWidget* dialectRow = buildDialectRow();
    QWidget* columnRow = buildColumnRow();

    m_lines = new QTableWidget(this);
    m_lines->setObjectName("ImportLines");
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setTabKeyNavigation(false);
    m_lines->setWordWrap(false);
    m_lines->verticalHeader()->hide();
    m_lines->setColumnCount(9);
    m_lines->setHorizontalHeaderLabels(
        {"Line", "Fund", "Type", "Date", "Price", "Shares", "Fees", "Dividend", "Outcome"});
    m_lines->horizontalHeader()->setStretchLastSection(true);

    m_summary = new QLabel(this);
    m_summary->setObjectName("ImportSummary");
    m_summary->setWordWrap(true);
    m_newFunds = new QLabel(this);
    m_newFunds->setObjectName("ImportNewFunds");
    m_newFunds->setWordWrap(true);

    m_confirm = new QPushButton("&Import", this);
    m_confirm->setObjectName("ImportConfirm");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("ImportCancel");
    // Enter presses the focused button only: pressed in a list it must not import.
    for (QPushButton* button : {m_confirm, cancel}) {
        button->setAutoDefault(false);
    }
    connect(m_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_confirm);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(dialectRow);
    layout->addWidget(columnRow);
    layout->addWidget(m_lines, 1);
    layout->addWidget(m_summary);
    layout->addWidget(m_newFunds);
    layout->addLayout(buttons);

    readFile(false);
    const QFontMetrics metrics(font());
    resize(110 * metrics.averageCharWidth(), 40 * metrics.height());
}

QWidget* TradeImportDialog::buildDialectRow() {
    auto* box = new QGroupBox("How the file is written", this);
    auto* row = new QHBoxLayout(box);
    m_separator = makeList("ImportSeparator", box);
    for (const auto& [caption, separator] : Separators) {
        m_separator->addItem(caption);
    }
    m_headerRow = new QCheckBox("First line &names the columns", box);
    m_headerRow->setObjectName("ImportHeaderRow");
    m_dateOrder = makeList("ImportDateOrder", box);
    for (const auto& [caption, order] : DateOrders) {
        m_dateOrder->addItem(caption);
    }
    m_decimal = makeList("ImportDecimal", box);
    for (const auto& [caption, decimal] : Decimals) {
        m_decimal->addItem(caption);
    }
    row->addWidget(captionFor(m_separator, "&Separator", box));
    row->addWidget(m_separator);
    row->addWidget(m_headerRow);
    row->addWidget(captionFor(m_dateOrder, "&Dates", box));
    row->addWidget(m_dateOrder);
    row->addWidget(captionFor(m_decimal, "Decimal &mark", box));
    row->addWidget(m_decimal);
    row->addStretch();

    selectValue(m_separator, Separators, m_settings.dialect.separator);
    m_headerRow->setChecked(m_settings.dialect.headerRow);
    selectValue(m_dateOrder, DateOrders, m_settings.dialect.dateOrder);
    selectValue(m_decimal, Decimals, m_settings.dialect.decimal);

    connect(m_separator, &QComboBox::activated, this, [this](int i) {
        m_settings.dialect.separator = Separators[i].second;
        readFile(true);
    });
    connect(m_headerRow, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.dialect.headerRow = on;
        readFile(true);
    });
    connect(m_dateOrder, &QComboBox::activated, this, [this](int i) {
        m_settings.dialect.dateOrder = DateOrders[i].second;
        replan();
    });
    connect(m_decimal, &QComboBox::activated, this, [this](int i) {
        m_settings.dialect.decimal = Decimals[i].second;
        replan();
    });
    return box;
}

QWidget* TradeImportDialog::buildColumnRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* columns = new QGroupBox("Columns", row);
    auto* grid = new QGridLayout(columns);
    for (const TradeColumn column : TradeColumns) {
        const int i = int(m_columns.size());
        QComboBox* list = makeList("ImportColumn_" + QString::number(i), columns, 12);
        m_columns.append(list);
        grid->addWidget(captionFor(list, captionOf(column), columns), i / 2, i % 2 * 2);
        grid->addWidget(list, i / 2, i % 2 * 2 + 1);
        connect(list, &QComboBox::activated, this, [this, column](int chosen) {
            m_settings.columns[column] = chosen - 1;
            if (column == TradeColumn::Type) {
                fillTypeWords();
            }
            replan();
        });
    }
    layout->addWidget(columns, 1);

    auto* types = new QGroupBox("Type words", row);
    m_typeWordScroll = new QScrollArea(types);
    auto* scroll = m_typeWordScroll;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its lists take the focus, and it scrolls to the one that has it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    m_typeWordArea = new QWidget(scroll);
    m_typeWordGrid = new QGridLayout(m_typeWordArea);
    scroll->setWidget(m_typeWordArea);
    (new QVBoxLayout(types))->addWidget(scroll);
    layout->addWidget(types);
    return row;
}

void TradeImportDialog::readFile(bool recogniseColumns) {
    BusyPointer busy;
    m_rows = readCsvRows(m_text, m_settings.dialect.separator);
    if (recogniseColumns) {
        m_settings.columns = m_settings.dialect.headerRow && !m_rows.isEmpty()
                                 ? mappingFromHeader(m_rows.first().fields)
                                 : exportColumnOrder();
    }
    fillColumnLists();
    fillTypeWords();
    replan();
}

void TradeImportDialog::fillColumnLists() {
    qsizetype width = 0;
    for (const CsvRow& row : m_rows) {
        width = std::max(width, row.fields.size());
    }
    // A column is named by its header, or by what its first line holds.
    const QStringList first = m_rows.isEmpty() ? QStringList() : m_rows.first().fields;
    QStringList names{NoColumn};
    for (qsizetype i = 0; i < width; ++i) {
        names << QStringLiteral("%1: %2").arg(i + 1).arg(first.value(i).simplified().left(24));
    }
    for (int i = 0; i < int(m_columns.size()); ++i) {
        QComboBox* list = m_columns[i];
        list->clear();
        list->addItems(names);
        const int chosen = m_settings.columns[TradeColumns.at(std::size_t(i))];
        list->setCurrentIndex(chosen < width ? chosen + 1 : 0);
    }
}

void TradeImportDialog::fillTypeWords() {
    while (QLayoutItem* item = m_typeWordGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_typeWords.clear();
    const int column = m_settings.columns[TradeColumn::Type];
    QStringList seen;
    for (const CsvRow& row : m_rows.mid(m_settings.dialect.headerRow ? 1 : 0)) {
        const QString word = column >= 0 ? row.fields.value(column).simplified() : QString();
        if (!word.isEmpty() && !seen.contains(word.toLower())) {
            seen << word.toLower();
            m_typeWords << word;
        }
    }
    QWidget* previous = m_columns.constLast();
    for (int i = 0; i < int(m_typeWords.size()); ++i) {
        const QString word = m_typeWords[i];
        QComboBox* list = makeList("ImportTypeWord_" + QString::number(i), m_typeWordArea, 13);
        list->addItem(NoType);
        for (const TransactionType type : TransactionTypesInListOrder) {
            list->addItem(displayNameOf(type));
        }
        const std::optional<TransactionType> type = m_settings.typeWords.typeOf(word);
        list->setCurrentIndex(type ? int(*type) + 1 : 0);
        // The word as the file writes it: an ampersand in it is no shortcut.
        const QString caption = QString(word).replace(u'&', QStringLiteral("&&"));
        m_typeWordGrid->addWidget(captionFor(list, caption, m_typeWordArea), i, 0);
        m_typeWordGrid->addWidget(list, i, 1);
        QWidget::setTabOrder(previous, list);
        previous = list;
        connect(list, &QComboBox::activated, this, [this, word](int chosen) {
            m_settings.typeWords.set(
                word, chosen == 0 ? std::nullopt : std::optional(TransactionType(chosen - 1)));
            replan();
        });
    }
    QWidget::setTabOrder(previous, m_lines);
    m_typeWordGrid->setRowStretch(int(m_typeWords.size()), 1);
    // The words and their lists side by side in full; many words scroll.
    m_typeWordScroll->setMinimumWidth(m_typeWordArea->sizeHint().width() +
                                      m_typeWordScroll->verticalScrollBar()->sizeHint().width());
}

void TradeImportDialog::replan() {
    BusyPointer busy;
    m_import = planTradeImport(m_database, m_text, m_settings);
    showLines();
    const qsizetype refused = m_import.lines.size() - m_import.storedLines;
    QString summary = QStringLiteral("%1 of %2 lines store, %3 refused.")
                          .arg(m_import.storedLines)
                          .arg(m_import.lines.size())
                          .arg(refused);
    if (!m_import.limitRefusal.isEmpty()) {
        summary += ' ' + m_import.limitRefusal + " Nothing can be stored.";
    }
    m_summary->setText(summary);
    m_newFunds->setText(m_import.newFunds.isEmpty()
                            ? QStringLiteral("No new funds.")
                            : "Funds to be added: " + m_import.newFunds.join(", "));
    m_confirm->setEnabled(m_import.canStore());
}

void TradeImportDialog::showLines() {
    m_lines->setRowCount(int(m_import.lines.size()));
    const auto cell = [this](int row, int column, const QString& text, bool right = false) {
        auto* item = new QTableWidgetItem(text);
        if (right) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        m_lines->setItem(row, column, item);
    };
    for (int row = 0; row < int(m_import.lines.size()); ++row) {
        const TradeLine& line = m_import.lines[row];
        cell(row, 0, QString::number(line.line), true);
        if (line.stores()) {
            const TransactionRecord& r = line.record;
            cell(row, 1, line.fundName);
            cell(row, 2, displayNameOf(r.type));
            cell(row, 3, FormatPattern(r.tradeDate, "Short Date"));
            cell(row, 4, figure(r.sharePrice), true);
            cell(row, 5, figure(r.shares), true);
            cell(row, 6, figure(r.fees), true);
            cell(row, 7, figure(r.cashDividend), true);
            cell(row, 8,
                 line.newFund ? QStringLiteral("Stores, in a new fund") : QStringLiteral("Stores"));
        } else {
            // What the file holds, as it holds it.
            const auto field = [&](TradeColumn column) {
                const int index = m_settings.columns[column];
                return index >= 0 ? line.fields.value(index).simplified() : QString();
            };
            int column = 1;
            for (const TradeColumn shown :
                 {TradeColumn::Fund, TradeColumn::Type, TradeColumn::Date, TradeColumn::Price,
                  TradeColumn::Shares, TradeColumn::Fees, TradeColumn::CashDividend}) {
                cell(row, column, field(shown), column >= 4);
                ++column;
            }
            cell(row, 8, "Refused: " + line.refusal);
            m_lines->item(row, 8)->setToolTip(line.refusal);
        }
    }
    m_lines->resizeColumnsToContents();
}
