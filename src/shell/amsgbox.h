#pragma once

#include <QDialog>

// Shows the message whose number is in MessageNumber, placed over the work window in use.
class AMsgbox : public QDialog {
    Q_OBJECT
public:
    explicit AMsgbox(QWidget* workWindow);

protected:
    void showEvent(QShowEvent* event) override;
};
