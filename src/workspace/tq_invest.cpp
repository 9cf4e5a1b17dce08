#include "workspace/tq_invest.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "state/program_state.h"

TqInvest::TqInvest(QWidget* parent) : QWidget(parent) {
    setObjectName("TqInvest");
    setWindowTitle("Calculations");
    setAttribute(Qt::WA_DeleteOnClose);
    programState().dialogs.dialogAnchor = 1;
    auto* exit = new QPushButton("E&xit to menu", this);
    exit->setObjectName("ExitProgram");
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    (new QVBoxLayout(this))->addWidget(exit);
}
