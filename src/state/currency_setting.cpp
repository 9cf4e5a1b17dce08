#include "state/currency_setting.h"

#include <QSettings>

namespace {
const QString Key = QStringLiteral("CurrencySymbol");
}

QString storedCurrencySymbol() {
    const QString symbol = QSettings().value(Key).toString();
    return symbol.isEmpty() || symbol == u"0" ? QStringLiteral("$") : symbol;
}

void storeCurrencySymbol(const QString& symbol) {
    QSettings().setValue(Key, symbol);
}
