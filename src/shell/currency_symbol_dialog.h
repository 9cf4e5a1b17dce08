#pragma once

#include <QDialog>

class QLineEdit;

// Changes the currency symbol kept in the user's settings and used from then on.
class CurrencySymbolDialog : public QDialog {
    Q_OBJECT
public:
    explicit CurrencySymbolDialog(QWidget* parent = nullptr);

    void accept() override;

    // Long enough for symbols such as "kr" or "CHF"; longer ones would push the figures out of
    // the money boxes' fields.
    static constexpr int MaxSymbolLength = 3;

private:
    QLineEdit* m_symbol;
};
