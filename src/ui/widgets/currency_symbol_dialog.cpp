#include "ui/widgets/currency_symbol_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "state/currency_setting.h"
#include "state/program_state.h"
#include "ui/widgets/dialog_placement.h"

namespace {
// Lets through only what can stand before money amounts, whether typed or pasted.
class AcceptableSymbol : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return isAcceptableCurrencySymbol(input) ? Acceptable : Invalid;
    }
};
}  // namespace

CurrencySymbolDialog::CurrencySymbolDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("CurrencySymbolDialog");
    setWindowTitle("Currency symbol");

    m_symbol = new QLineEdit(storedCurrencySymbol(), this);
    m_symbol->setObjectName("CurrencySymbolInput");
    m_symbol->setMaxLength(MaxCurrencySymbolLength + 1);  // and the blank after the symbol
    m_symbol->setValidator(new AcceptableSymbol(m_symbol));
    auto* label = new QLabel("&Symbol shown before money amounts (empty for $):", this);
    label->setBuddy(m_symbol);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("CurrencySymbolOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CurrencySymbolDialog::accept);
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("CurrencySymbolCancel");
    connect(m_cancel, &QPushButton::clicked, this, &CurrencySymbolDialog::reject);
    m_notKept = new QLabel(this);
    m_notKept->setObjectName("CurrencySymbolNotKept");
    m_notKept->setWordWrap(true);
    m_notKept->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_symbol);
    layout->addWidget(m_notKept);
    layout->addLayout(buttons);
    m_symbol->selectAll();
}

void CurrencySymbolDialog::accept() {
    const QString symbol = m_symbol->text();
    if (symbol == m_toldNotKept) {
        QDialog::accept();
        return;
    }
    const QString notKept = storeCurrencySymbol(symbol);
    programState().currencySymbol = storedCurrencySymbol();
    if (notKept.isEmpty()) {
        QDialog::accept();
        return;
    }
    m_toldNotKept = symbol;
    m_notKept->setText(
        QStringLiteral("%1 is used until the program ends, but it cannot be kept for the next "
                       "start: %2.")
            .arg(programState().currencySymbol, notKept));
    m_notKept->show();
    // The symbol is in use already; there is nothing left to cancel.
    m_cancel->hide();
    growToShowNotice(this);
}
