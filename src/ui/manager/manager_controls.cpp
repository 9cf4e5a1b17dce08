#include "ui/manager/manager_controls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "ui/deferred/printing.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/report_font.h"

namespace {
constexpr int ReportColumns = 96;
// Reports run to dozens of lines: a window opened at its own size shows a good part of one,
// and the screen decides when there is less room.
constexpr int ReportLinesWanted = 20;

class ReportBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    QSize sizeHint() const override {
        const int text =
            ReportLinesWanted * fontMetrics().lineSpacing() + 2 * int(document()->documentMargin());
        return {QPlainTextEdit::sizeHint().width(),
                text + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height()};
    }
};
}  // namespace

QPlainTextEdit* makeReportBox(const QString& objectName, QWidget* parent) {
    auto* box = new ReportBox(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(reportFont(8.25));
    box->setMinimumWidth(reportBoxWidth(box, ReportColumns));
    return box;
}

void printReportBox(const QPlainTextEdit& box) {
    if (box.toPlainText().isEmpty()) {
        showMessage(Message::NoDataToPrint, box.window());
        return;
    }
    if (PrintingModule* printing = printingModule(box.window())) {
        printing->printReport(box.window());
    }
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
