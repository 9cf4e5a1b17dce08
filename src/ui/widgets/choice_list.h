#pragma once

#include <QComboBox>

// A list whose text is chosen, never typed. On entry the text is selected
// and the clipboard emptied; typed characters are swallowed; Enter moves on. Entering, typing and
// leaving all set EditedFlag to 0, as no box is being edited meanwhile.
class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    ChoiceList(const QString& objectName, QWidget* parent = nullptr);

    // Where Enter sends the focus.
    void setNext(QWidget* next) { m_next = next; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_next = nullptr;
};
