#pragma once

#include <QDialog>

// Shows the message whose number is in MessageNumber, placed over the work window in use. With
// an `offer` caption a second button, AMsgOffer, stands before Exit and ends the dialog with
// OfferTaken.
class AMsgbox : public QDialog {
    Q_OBJECT
public:
    static constexpr int OfferTaken = 2;

    explicit AMsgbox(QWidget* workWindow, const QString& offer = QString());

protected:
    void showEvent(QShowEvent* event) override;
};
