#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// Changes the currency symbol kept in the user's settings and used from then on. When the
// settings cannot keep it, the dialog stays open to say so; the symbol is used until the program
// ends, and OK then closes it.
class CurrencySymbolDialog : public QDialog {
    Q_OBJECT
public:
    explicit CurrencySymbolDialog(QWidget* parent = nullptr);

    void accept() override;

private:
    QLineEdit* m_symbol;
    QLabel* m_notKept;
    QPushButton* m_cancel;
    std::optional<QString> m_toldNotKept;  // the symbol the dialog has said it could not keep
};
