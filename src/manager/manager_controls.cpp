#include "manager/manager_controls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "shell/colours.h"
#include "shell/report_font.h"

namespace {
constexpr int ReportColumns = 96;
}

QPlainTextEdit* makeReportBox(const QString& objectName, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(reportFont(8.25));
    box->setMinimumWidth(reportBoxWidth(box, ReportColumns));
    return box;
}

QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}

QComboBox* makeGreenCombo(const QString& objectName, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    // A chosen entry must not be added to the list as a new one.
    combo->setInsertPolicy(QComboBox::NoInsert);
    paintBox(combo, ProgramColour::Input);
    return combo;
}
