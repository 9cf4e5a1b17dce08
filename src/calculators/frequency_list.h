#pragma once

#include <QComboBox>

// The contribution frequency list: its text is chosen, never typed. On entry the text is selected
// and the clipboard emptied; typed characters are swallowed; Enter moves on. Entering, typing and
// leaving all set EditedFlag to 0, as no box is being edited meanwhile.
class FrequencyList : public QComboBox {
    Q_OBJECT
public:
    FrequencyList(const QString& objectName, QWidget* parent = nullptr);

    // Where Enter sends the focus.
    void setNext(QWidget* next) { m_next = next; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_next = nullptr;
};
