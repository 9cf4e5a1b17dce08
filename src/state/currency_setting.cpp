#include "state/currency_setting.h"

#include <QSettings>

#include "state/program_state.h"

namespace {
const QString Key = QStringLiteral("CurrencySymbol");

std::optional<QString>& unkeptChoice() {
    return programState().unkeptCurrencySymbol;
}
}  // namespace

bool isAcceptableCurrencySymbol(const QString& symbol) {
    const QStringView shown = symbol.endsWith(u' ') ? QStringView(symbol).chopped(1) : symbol;
    if (shown.size() > MaxCurrencySymbolLength || shown.endsWith(u' ')) {
        return false;
    }
    for (const char32_t c : symbol.toUcs4()) {
        if ((c >= U'0' && c <= U'9') || c == U'.' || c == U'+' || c == U'-' || !QChar::isPrint(c)) {
            return false;
        }
    }
    return true;
}

QString storedCurrencySymbol() {
    const QString symbol = unkeptChoice().value_or(QSettings().value(Key).toString());
    if (symbol.isEmpty() || symbol == u"0" || !isAcceptableCurrencySymbol(symbol)) {
        return QStringLiteral("$");
    }
    return symbol;
}

QString storeCurrencySymbol(const QString& symbol) {
    QSettings settings;
    settings.setValue(Key, symbol);
    // setValue alone may only cache the value; sync writes it now, so status() can report a
    // failure.
    settings.sync();
    if (settings.status() == QSettings::NoError) {
        // An earlier unkept choice would otherwise hide the symbol just stored.
        unkeptChoice().reset();
        return QString();
    }
    unkeptChoice() = symbol;
    return QStringLiteral("the settings file %1 cannot be written").arg(settings.fileName());
}
