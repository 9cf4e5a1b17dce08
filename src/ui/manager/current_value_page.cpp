#include "ui/manager/current_value_page.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "funds/current_value.h"
#include "funds/fund_database.h"
#include "funds/report_csv.h"
#include "state/program_state.h"
#include "ui/deferred/printing.h"
#include "ui/manager/current_value_controller.h"
#include "ui/manager/manager_controls.h"
#include "ui/widgets/button_widths.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/report_menu.h"

namespace {
constexpr int RowsPerColumn = 9;
}

CurrentValuePage::CurrentValuePage(QWidget* parent) : QFrame(parent) {
    setObjectName("AllFramesIM_4");
    CurrentValueControls& c = m_controls;
    auto* funds = new QWidget(this);
    auto* grid = new QGridLayout(funds);
    grid->setContentsMargins(0, 0, 0, 0);
    const BoxFormat priceFormat{BoxKind::Money, "####,,##0.0000", 0};
    const QFontMetrics metrics(font());
    const int nameWidth = metrics.horizontalAdvance(QString(24, QLatin1Char('n')));
    const int priceWidth = metrics.horizontalAdvance("$9,999,999.00000");
    // A caption over each column of prices; the rows of funds start below it.
    for (int column = 0; column < 2; ++column) {
        c.priceCaptions[column] = new QLabel("Current price", funds);
        c.priceCaptions[column]->setObjectName("CVPriceCaption_" + QString::number(column));
        grid->addWidget(c.priceCaptions[column], 0, 2 * column + 1, Qt::AlignCenter);
    }
    // The pairs of columns stand side by side at the left; the room to spare is beyond them.
    grid->setColumnStretch(4, 1);
    for (int i = 0; i < FundRows; ++i) {
        const QString index = QString::number(i);
        c.names[i] = new QLabel(funds);
        c.names[i]->setObjectName("CVFundName_" + index);
        // The price is kept with its fund's row, not in the entry row's store.
        c.prices[i] = new InputField("CVInPrice_" + index, priceFormat, 0, funds);
        c.prices[i]->setEnabled(false);
        c.names[i]->setMinimumWidth(nameWidth);
        c.prices[i]->setFixedWidth(priceWidth);
        // Names as typed: no access-key ampersand, no markup.
        c.names[i]->setTextFormat(Qt::PlainText);
        const int column = 2 * (i / RowsPerColumn);
        grid->addWidget(c.names[i], 1 + i % RowsPerColumn, column);
        grid->addWidget(c.prices[i], 1 + i % RowsPerColumn, column + 1);
    }

    auto* buttons = new QHBoxLayout;
    c.calculate = makeButton("CVCalc", "&Calculate", this);
    c.print = makeButton("CVPrint", "&Print", this);
    c.graph = makeButton("CVGraph", "&Graph", this);
    c.help = makeButton("CVHelp", "&Help", this);
    c.exit = makeButton("CVExit", "E&xit to menu", this);
    for (QPushButton* button : {c.calculate, c.print, c.graph, c.help}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(c.exit);
    matchButtonWidths({c.calculate, c.print, c.graph, c.help, c.exit});

    c.results = makeReportBox("CVResults", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(funds);
    layout->addLayout(buttons);
    layout->addWidget(c.results, 1);
    m_controller = new CurrentValueController(this, c);
    attachReportMenu(c.results, this, Message::NoDataToPrint, reportPrinting(), [] {
        const ProgramState& state = programState();
        const QString& shown = state.work.reportTexts[1];
        return shown.isEmpty() || shown == currentValueHelpText()
                   ? QString()
                   : currentValueCsv(fundDatabase(), state.manager.fundValueTable);
    });
}

void CurrentValuePage::refresh(const QStringList& fundNames, const QStringList& priceTexts) {
    for (int i = 0; i < FundRows; ++i) {
        const bool inUse = i < fundNames.size();
        m_controls.names[i]->setText(inUse ? fundNames[i] : QString());
        // What the label beside it would have told a screen reader as its buddy.
        m_controls.prices[i]->setAccessibleName(inUse ? fundNames[i] : QString());
        m_controls.prices[i]->setText(inUse ? priceTexts.value(i) : QString());
        m_controls.prices[i]->setEnabled(inUse);
        m_controls.names[i]->setVisible(inUse);
        m_controls.prices[i]->setVisible(inUse);
    }
    m_controls.priceCaptions[1]->setVisible(fundNames.size() > RowsPerColumn);
    m_controller->setFundCount(int(fundNames.size()));
}

QList<QWidget*> CurrentValuePage::tabOrder() const {
    const CurrentValueControls& c = m_controls;
    QList<QWidget*> order(c.prices.begin(), c.prices.end());
    order << c.calculate << c.print << c.graph << c.help << c.exit << c.results;
    return order;
}
