#include "shell/currency_symbol_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "state/currency_setting.h"
#include "state/program_state.h"

CurrencySymbolDialog::CurrencySymbolDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("CurrencySymbolDialog");
    setWindowTitle("Currency symbol");

    m_symbol = new QLineEdit(storedCurrencySymbol(), this);
    m_symbol->setObjectName("CurrencySymbolInput");
    m_symbol->setMaxLength(MaxSymbolLength);
    // Digits, signs and the period would be read back as part of the figure in a money box.
    m_symbol->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[^0-9.+\\-]*"), m_symbol));
    auto* label = new QLabel("&Symbol shown before money amounts (empty for $):", this);
    label->setBuddy(m_symbol);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("CurrencySymbolOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CurrencySymbolDialog::accept);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CurrencySymbolCancel");
    connect(cancel, &QPushButton::clicked, this, &CurrencySymbolDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_symbol);
    layout->addLayout(buttons);
    m_symbol->selectAll();
}

void CurrencySymbolDialog::accept() {
    storeCurrencySymbol(m_symbol->text());
    programState().currencySymbol = storedCurrencySymbol();
    QDialog::accept();
}
