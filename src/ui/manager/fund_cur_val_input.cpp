#include "ui/manager/fund_cur_val_input.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "state/key_filters.h"
#include "state/program_state.h"
#include "ui/widgets/dialog_placement.h"
#include "ui/widgets/input_events.h"
#include "ui/widgets/line_input.h"
#include "ui/widgets/modal_close_guard.h"

FundCurValInput::FundCurValInput(QWidget* workWindow)
    : QDialog(workWindow), m_correcting(programState().manager.editMode == EditMode::Correcting) {
    setObjectName("FundCurValInput");
    setWindowTitle("Input ");

    const LineInput input =
        makeLineInput(this,
                      {"Label1",
                       m_correcting ? QStringLiteral("Correct record number: ")
                                    : QStringLiteral("Delete record number: "),
                       "CurVal", "Accept", "&OK", "NoAccept"},
                      [](const QString& text) { programState().dialogs.dialogAnswer = text; });
    m_number = input.line;
    m_accept = input.accept;
    m_number->setFocus();
}

void FundCurValInput::reject() {
    programState().dialogs.dialogAnswer.clear();
    QDialog::reject();
}

void FundCurValInput::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOverWorkWindow(this, parentWidget(), PlacedDialog::RecordNumberInput);
}

bool FundCurValInput::keyPassesFilter(QChar key) const {
    if (m_correcting) {
        return WholeNumberKeyFilter(key);
    }
    programState().inputBox.keyFilterText = m_number->text();
    return NumericKeyFilter(key);
}

bool FundCurValInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_number) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            // After the line edit's own focus handling, which a click would end by deselecting.
            QMetaObject::invokeMethod(m_number, &QLineEdit::selectAll, Qt::QueuedConnection);
            emptyClipboard();
            break;
        case QEvent::FocusOut:
            emptyClipboard();
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isEnterKey(key)) {
                m_accept->setFocus(Qt::TabFocusReason);
                return true;
            }
            // Keys without a character (caret movement, Delete) are the box's own; a paste
            // shortcut carries a control character and is refused with the rest.
            const QString typed = key->text();
            if (typed.isEmpty()) {
                break;
            }
            const QChar read =
                m_correcting
                    ? typed.front()
                    : NumericKeyOf(typed.front(), key->modifiers().testFlag(Qt::KeypadModifier));
            if (!keyPassesFilter(read)) {
                QApplication::beep();
                return true;
            }
            if (read != typed.front()) {
                m_number->insert(QString(read));
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

QString askRecordNumber(QWidget* workWindow) {
    programState().dialogs.dialogAnswer.clear();
    execHeld(new FundCurValInput(workWindow));
    return programState().dialogs.dialogAnswer;
}
