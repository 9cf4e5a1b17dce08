#include "ui/widgets/input_field.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include "core/number_patterns.h"
#include "state/key_filters.h"
#include "state/program_state.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/input_events.h"

namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t DeleteCharacter = 127;

}  // namespace

InputField::InputField(const QString& objectName, BoxFormat format, int storeIndex, QWidget* parent)
    : QLineEdit(parent), m_format(std::move(format)), m_storeIndex(storeIndex) {
    setObjectName(objectName);
    setAlignment(Qt::AlignRight);
    paintBox(this, ProgramColour::Input);
    setAcceptDrops(false);  // the application then delivers no drag events to the box
    applyFormat();
    connect(this, &InputField::keyRefused, this, [] { QApplication::beep(); });
}

void InputField::setFormat(BoxFormat format) {
    m_format = std::move(format);
    applyFormat();
}

void InputField::applyFormat() {
    const bool isText = m_format.kind == BoxKind::Text;
    // Composed text would skip the key filters; a text box has none to skip.
    setAttribute(Qt::WA_InputMethodEnabled, isText && !m_locked);
    setMaxLength(isText && m_format.width > 0 ? m_format.width : 32767);
    // About as wide as its field, so the figures of a page stand in a tidy column.
    setMaximumWidth(m_format.width > 0
                        ? fontMetrics().horizontalAdvance(QString(m_format.width + 3, u'0')) + 12
                        : QWIDGETSIZE_MAX);
}

void InputField::setLocked(bool locked) {
    m_locked = locked;
    setReadOnly(locked);
    paintBox(this, locked ? ProgramColour::Result : ProgramColour::Input);
    applyFormat();
}

void InputField::setNext(QWidget* next) {
    m_next = next;
}

void InputField::setFirstKeyHook(std::function<void()> hook) {
    m_firstKeyHook = std::move(hook);
}

void InputField::setExtraDecimals(int decimals) {
    m_extraDecimals = decimals;
}

void InputField::setDeleteEmptiesBox(bool empties) {
    m_deleteEmptiesBox = empties;
}

void InputField::setSelectAllOnFocus(bool selects) {
    m_selectAllOnFocus = selects;
}

void InputField::setStoreCell(std::function<Money&()> cell) {
    m_storeCell = std::move(cell);
}

Money& InputField::storedFigure() {
    return m_storeCell ? m_storeCell() : programState().work.inputStore.at(m_storeIndex);
}

void InputField::setValue(Money value) {
    storedFigure() = value;
    setText(formatBoxText(m_format, value, programState().currencySymbol));
}

void InputField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (leavesTheWindow(event)) {
        return;
    }
    if (m_selectAllOnFocus) {
        selectAll();
        m_selectAfterClick = event->reason() == Qt::MouseFocusReason;
    } else {
        deselect();
    }
    emptyClipboard();
}

void InputField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_selectAfterClick = false;
    if (leavesTheWindow(event)) {
        return;
    }
    const LeavingByPress byPress(event->reason() == Qt::MouseFocusReason);
    leave();
}

void InputField::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    // A window closed in the middle of an edit takes the edit with it. Its focus left the box
    // as the window lost its activation, which is no leaving, so end the visit here; otherwise
    // the first box of the next window would take its first key as a further one.
    if (!window()->isVisible() && window()->focusWidget() == this) {
        programState().inputBox.editedFlag = 0;
    }
}

void InputField::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // Undo would bring back the text the box showed before the first key, which reads as 0.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo)) {
        Q_EMIT keyRefused();
        return;
    }
    const bool shortcut =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_next != nullptr) {
                m_next->setFocus(Qt::TabFocusReason);
            }
            return;
        case Qt::Key_Delete:
            if (m_locked) {
                programState().inputBox.editedFlag = 0;
                return;
            }
            if (m_deleteEmptiesBox) {
                clear();
                return;
            }
            programState().inputBox.editedFlag = 1;
            QLineEdit::keyPressEvent(event);
            return;
        case Qt::Key_Backspace:
            if (!shortcut) {
                typeCharacters(QString(QChar(Backspace)));
                return;
            }
            break;
        default:
            break;
    }
    if (!typesCharacter(event)) {
        // Moving the caret, selecting, copying; a shortcut that removes text counts as Delete.
        const QString before = text();
        QLineEdit::keyPressEvent(event);
        if (text() != before) {
            programState().inputBox.editedFlag = 1;
        }
        return;
    }
    typeCharacters(event->text(), event->modifiers().testFlag(Qt::KeypadModifier));
}

void InputField::inputMethodEvent(QInputMethodEvent* event) {
    if (m_format.kind == BoxKind::Text) {
        if (!event->commitString().isEmpty()) {
            acceptCharacter(event->commitString().front());
        }
        QLineEdit::inputMethodEvent(event);
        return;
    }
    event->accept();
    typeCharacters(event->commitString());
}

void InputField::typeCharacters(const QString& characters, bool fromKeypad) {
    if (m_locked) {
        // Nothing is typed into a computed figure, and leaving it recomputes nothing.
        programState().inputBox.editedFlag = 0;
        return;
    }
    const bool numeric = m_format.kind == BoxKind::Money || m_format.kind == BoxKind::Percentage ||
                         m_format.kind == BoxKind::Number;
    for (QChar key : characters) {
        if (numeric) {
            key = NumericKeyOf(key, fromKeypad);
        }
        if (!acceptCharacter(key)) {
            Q_EMIT keyRefused();
        } else if (key == Backspace) {
            backspace();
        } else if (key == DeleteCharacter) {
            del();
        } else {
            insert(QString(key));
        }
    }
}

bool InputField::acceptCharacter(QChar key) {
    InputBoxState& box = programState().inputBox;
    bool accepted = true;
    switch (m_format.kind) {
        case BoxKind::Text:
            emptyOnFirstKey();
            break;
        case BoxKind::Years:
            accepted = WholeNumberKeyFilter(key);
            emptyOnFirstKey();
            break;
        case BoxKind::Money:
        case BoxKind::Percentage:
        case BoxKind::Number:
            emptyOnFirstKey();
            box.keyFilterText = text();
            box.extraDecimals = std::int16_t(m_extraDecimals);
            accepted = NumericKeyFilter(key);
            break;
    }
    box.editedFlag = 1;
    return accepted;
}

void InputField::emptyOnFirstKey() {
    if (programState().inputBox.editedFlag != 0) {
        return;
    }
    clear();
    if (m_firstKeyHook) {
        m_firstKeyHook();
    }
}

void InputField::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();  // X11 pastes the primary selection on the middle button
        return;
    }
    QLineEdit::mousePressEvent(event);
    if (m_selectAfterClick) {
        m_selectAfterClick = false;
        selectAll();
    }
}

void InputField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void InputField::contextMenuEvent(QContextMenuEvent* event) {
    // Only the entries that cannot put text into the box.
    QMenu menu(this);
    menu.addAction(tr("&Copy"), this, &QLineEdit::copy)->setEnabled(hasSelectedText());
    menu.addAction(tr("Select All"), this, &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

void InputField::leave() {
    InputBoxState& box = programState().inputBox;
    if (m_locked) {
        box.editedFlag = 0;
        emptyClipboard();
        return;
    }
    if (m_format.kind == BoxKind::Years && ReadNumber(text()) > YearsLimit) {
        showMessage(Message::YearsLimit, window());
        setText(QString::number(YearsLimit));
    }
    if (m_format.kind == BoxKind::Text) {
        box.editedFlag = 0;
    } else if (box.editedFlag == 1) {
        box.editedFlag = 0;
        storeTypedFigure();
    }
    emptyClipboard();
}

void InputField::storeTypedFigure() {
    Money value;
    try {
        value = Money::fromDouble(ReadNumber(text()));
    } catch (const OverflowError&) {
        // Too large for Money: the box goes back to the figure it held before.
        showMessage(Message::WrongOrMissingEntry, window());
        setValue(storedFigure());
        return;
    }
    setValue(value);
    Q_EMIT figureStored(value);
}
