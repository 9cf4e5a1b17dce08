#include "ui/widgets/choice_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

#include "state/program_state.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/input_events.h"

ChoiceList::ChoiceList(const QString& objectName, QWidget* parent) : QComboBox(parent) {
    setObjectName(objectName);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The edit part shows the choice; read-only keeps pastes, drops and deletions out of it.
    lineEdit()->setReadOnly(true);
    // Every list is one the user fills in, green like the boxes. The row the keys stand on in the
    // open list keeps a highlight that shows on that green in every theme, also while the
    // desktop counts the popup's window as inactive.
    paintBox(this, ProgramColour::Input);
    QPalette rows = view()->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        rows.setColor(group, QPalette::Highlight, ProgramColour::ListHighlight);
        rows.setColor(group, QPalette::HighlightedText, ProgramColour::HighlightedText);
    }
    view()->setPalette(rows);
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
