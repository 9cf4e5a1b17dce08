#include "ui/widgets/choice_list.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "state/program_state.h"
#include "ui/widgets/input_events.h"

ChoiceList::ChoiceList(const QString& objectName, QWidget* parent) : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The edit part shows the choice; read-only keeps pastes, drops and deletions out of it.
    lineEdit()->setReadOnly(true);
}

void ChoiceList::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    lineEdit()->selectAll();
    emptyClipboard();
}

void ChoiceList::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    programState().inputBox.editedFlag = 0;
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event)) {
        event->accept();
        if (m_next != nullptr) {
            m_next->setFocus(Qt::TabFocusReason);
        }
        return;
    }
    if (!event->text().isEmpty() && event->text().front().isPrint()) {
        event->accept();
        programState().inputBox.editedFlag = 0;
        return;
    }
    // Arrows and the popup keys still choose an item.
    QComboBox::keyPressEvent(event);
}
