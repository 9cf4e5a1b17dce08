#include "ui/widgets/printer_header_input.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/widgets/dialog_placement.h"
#include "ui/widgets/input_events.h"
#include "ui/widgets/line_input.h"

PrinterHeaderInput::PrinterHeaderInput(QWidget* workWindow, const QString& labelCaption,
                                       const QString& acceptCaption, const LineRule& rule)
    : QDialog(workWindow) {
    setObjectName("PrinterHeaderInput");
    setWindowTitle("Input");

    const LineInput input = makeLineInput(
        this,
        {"FName",
         labelCaption.isEmpty() ? QStringLiteral(" Type in one line header information.")
                                : labelCaption,
         "InFName", "Acept",
         acceptCaption.isEmpty() ? QStringLiteral("Continue &Printout") : acceptCaption, "NAcept"},
        [](const QString& text) { programState().dialogs.inputDialogText = text; });
    m_line = input.line;
    m_accept = input.accept;
    m_leftOut = new QLabel(this);
    m_leftOut->setObjectName("InFNameLeftOut");
    m_leftOut->setWordWrap(true);
    m_leftOut->hide();
    m_line->setValidator(new CharacterFilter(
        m_line, rule.keeps, [this, notice = rule.leftOutNotice](const QString& characters) {
            m_leftOut->setText(notice.arg(characterNames(characters)));
            m_leftOut->show();
            growToShowNotice(this);
        }));

    // Between the line and the buttons, where it is seen as the line is typed.
    input.layout->insertWidget(2, m_leftOut);
    m_line->setFocus();
}

void PrinterHeaderInput::reject() {
    programState().dialogs.inputDialogText = QStringLiteral("1");
    QDialog::reject();
}

void PrinterHeaderInput::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOverWorkWindow(this, parentWidget(), PlacedDialog::LineInput);
}

bool PrinterHeaderInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_line && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnterKey(key)) {
            m_accept->setFocus();
            return true;
        }
        // Swallowed before it reaches the box, so the box's undo history stays as it was.
        if (key->text() == u"\"") {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
