#include "manager/display_page.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "manager/manager_controls.h"

DisplayPage::DisplayPage(QWidget* parent) : QFrame(parent) {
    setObjectName("AllFramesIM_3");
    m_funds = new QListWidget(this);
    m_funds->setObjectName("DDispFunds");
    m_exit = makeButton("DExit", "E&xit to menu", this);
    m_results = makeReportBox("DDResults", this);

    // Room for the 18 funds at most, a few at a time, beside the buttons.
    const QFontMetrics metrics(m_funds->font());
    m_funds->setFixedSize(metrics.horizontalAdvance(QString(40, QLatin1Char('M'))) / 2,
                          8 * metrics.height());
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(makeButton("DDisplall", "&Display all funds", this));
    buttons->addWidget(makeButton("DPrint", "&Print", this));
    buttons->addWidget(makeButton("DHelp", "&Help", this));
    buttons->addWidget(m_exit);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_funds);
    top->addLayout(buttons);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_results, 1);
}

void DisplayPage::refresh(const QStringList& fundNames) {
    m_results->clear();
    m_funds->clear();
    m_funds->addItems(fundNames);
    if (m_funds->count() > 0) {
        m_funds->setCurrentRow(0);
    }
}
