#include "shell/printer_header_input.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "shell/colours.h"
#include "shell/dialog_placement.h"
#include "shell/input_events.h"
#include "state/program_state.h"

namespace {

// Drops every double quote, whichever way it came in: typed, pasted, dropped or composed.
class QuoteRemover : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override {
        position -= int(input.left(position).count(u'"'));
        input.remove(u'"');
        return Acceptable;
    }
};

}  // namespace

PrinterHeaderInput::PrinterHeaderInput(QWidget* workWindow, const QString& labelCaption,
                                       const QString& acceptCaption)
    : QDialog(workWindow) {
    setObjectName("PrinterHeaderInput");
    setWindowTitle("Input");

    auto* prompt =
        new QLabel(labelCaption.isEmpty() ? QStringLiteral(" Type in one line header information.")
                                          : labelCaption,
                   this);
    prompt->setObjectName("FName");
    prompt->setWordWrap(true);
    paintLabel(prompt, ProgramColour::Help);

    m_line = new QLineEdit(this);
    m_line->setObjectName("InFName");
    m_line->setValidator(new QuoteRemover(m_line));
    m_line->installEventFilter(this);
    paintBox(m_line, ProgramColour::Input);

    m_accept = new QPushButton(
        acceptCaption.isEmpty() ? QStringLiteral("Continue &Printout") : acceptCaption, this);
    m_accept->setObjectName("Acept");
    connect(m_accept, &QPushButton::clicked, this, [this] {
        programState().dialogs.inputDialogText = m_line->text();
        accept();
    });
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("NAcept");
    connect(cancel, &QPushButton::clicked, this, &PrinterHeaderInput::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_accept);
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_line);
    layout->addLayout(buttons);
    resize(360, 150);
    m_line->setFocus();
}

// Escape and closing the window also end up here, so one override covers each way of cancelling.
void PrinterHeaderInput::reject() {
    programState().dialogs.inputDialogText = QStringLiteral("1");
    QDialog::reject();
}

void PrinterHeaderInput::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceOverWorkWindow(this, parentWidget(), PlacedDialog::LineInput);
}

bool PrinterHeaderInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_line && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(key)) {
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
