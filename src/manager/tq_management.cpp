#include "manager/tq_management.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "state/program_state.h"

TqManagement::TqManagement(QWidget* parent) : QWidget(parent) {
    setObjectName("TqManagement");
    setWindowTitle("Investment manager");
    setAttribute(Qt::WA_DeleteOnClose);
    programState().dialogs.dialogAnchor = 2;
    auto* exit = new QPushButton("E&xit to menu", this);
    exit->setObjectName("EExit");
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    (new QVBoxLayout(this))->addWidget(exit);
}
