#include "manager/display_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "manager/manager_controls.h"

DisplayPage::DisplayPage(QWidget* parent) : QFrame(parent) {
    setObjectName("AllFramesIM_3");
    m_funds = new QListWidget(this);
    m_funds->setObjectName("DDispFunds");
    m_exit = makeButton("DExit", "E&xit to menu", this);
    m_results = makeReportBox("DDResults", this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_funds, 0, 0, 5, 1);
    grid->addWidget(makeButton("DDisplall", "&Display all funds", this), 0, 1);
    grid->addWidget(makeButton("DPrint", "&Print", this), 1, 1);
    grid->addWidget(makeButton("DHelp", "&Help", this), 2, 1);
    grid->addWidget(m_exit, 3, 1);
    grid->setRowStretch(4, 1);
    grid->addWidget(m_results, 5, 0, 1, 2);
    grid->setRowStretch(5, 3);
}

void DisplayPage::refresh(const QStringList& fundNames) {
    m_results->clear();
    m_funds->clear();
    m_funds->addItems(fundNames);
    if (m_funds->count() > 0) {
        m_funds->setCurrentRow(0);
    }
}
