#include "ui/manager/display_page.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/deferred/printing.h"
#include "ui/manager/manager_controls.h"
#include "ui/manager/records_display_controller.h"
#include "ui/widgets/report_menu.h"

DisplayPage::DisplayPage(QWidget* parent) : QFrame(parent) {
    setObjectName("AllFramesIM_3");
    DisplayControls& c = m_controls;
    c.funds = new QListWidget(this);
    c.funds->setObjectName("DDispFunds");
    c.displayAll = makeButton("DDisplall", "&Display all funds", this);
    c.print = makeButton("DPrint", "&Print", this);
    c.help = makeButton("DHelp", "&Help", this);
    c.exit = makeButton("DExit", "E&xit to menu", this);
    c.results = makeReportBox("DDResults", this);

    // Room for the 18 funds at most, a few at a time, beside the buttons.
    const QFontMetrics metrics(c.funds->font());
    c.funds->setFixedSize(metrics.horizontalAdvance(QString(40, QLatin1Char('M'))) / 2,
                          8 * metrics.height());
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {c.displayAll, c.print, c.help, c.exit}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(c.funds);
    top->addLayout(buttons);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(c.results, 1);
    m_controller = new RecordsDisplayController(this, c);
    attachReportMenu(c.results, this, Message::NoDataToPrint, reportPrinting(),
                     [this] { return m_controller->shownTable(); });
}

void DisplayPage::refresh(const QStringList& fundNames) {
    m_controller->closeHelp();
    m_controls.results->clear();
    m_controls.funds->clear();
    m_controls.funds->addItems(fundNames);
    if (m_controls.funds->count() > 0) {
        m_controls.funds->setCurrentRow(0);
    }
}

QList<QWidget*> DisplayPage::tabOrder() const {
    const DisplayControls& c = m_controls;
    return {c.funds, c.displayAll, c.print, c.help, c.exit, c.results};
}
