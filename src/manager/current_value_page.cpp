#include "manager/current_value_page.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "manager/manager_controls.h"
#include "workspace/input_field.h"

namespace {
constexpr int RowsPerColumn = 9;
}

CurrentValuePage::CurrentValuePage(QWidget* parent) : QFrame(parent) {
    setObjectName("AllFramesIM_4");
    auto* funds = new QWidget(this);
    auto* grid = new QGridLayout(funds);
    grid->setContentsMargins(0, 0, 0, 0);
    const BoxFormat priceFormat{BoxKind::Money, "####,,##0.0000", 0};
    const QFontMetrics metrics(font());
    const int nameWidth = metrics.horizontalAdvance(QString(24, QLatin1Char('n')));
    const int priceWidth = metrics.horizontalAdvance("$9,999,999.00000");
    for (int i = 0; i < FundRows; ++i) {
        const QString index = QString::number(i);
        m_names[i] = new QLabel(funds);
        m_names[i]->setObjectName("CVFundName_" + index);
        // The price is kept with its fund's row, not in the entry row's store.
        m_prices[i] = new InputField("CVInPrice_" + index, priceFormat, 0, funds);
        m_prices[i]->setEnabled(false);
        m_names[i]->setMinimumWidth(nameWidth);
        m_prices[i]->setFixedWidth(priceWidth);
        m_names[i]->setBuddy(m_prices[i]);
        const int column = 2 * (i / RowsPerColumn);
        grid->addWidget(m_names[i], i % RowsPerColumn, column);
        grid->addWidget(m_prices[i], i % RowsPerColumn, column + 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton("CVCalc", "&Calculate", this));
    buttons->addWidget(makeButton("CVPrint", "&Print", this));
    buttons->addWidget(makeButton("CVGraph", "&Graph", this));
    buttons->addWidget(makeButton("CVHelp", "&Help", this));
    buttons->addStretch();
    m_exit = makeButton("CVExit", "E&xit to menu", this);
    buttons->addWidget(m_exit);

    m_results = makeReportBox("CVResults", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(funds);
    layout->addLayout(buttons);
    layout->addWidget(m_results, 1);
}

void CurrentValuePage::refresh(const QStringList& fundNames, const QStringList& priceTexts) {
    for (int i = 0; i < FundRows; ++i) {
        const bool inUse = i < fundNames.size();
        m_names[i]->setText(inUse ? fundNames[i] : QString());
        m_prices[i]->setText(inUse ? priceTexts.value(i) : QString());
        m_prices[i]->setEnabled(inUse);
    }
}
