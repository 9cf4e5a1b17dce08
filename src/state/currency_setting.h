#pragma once

#include <QString>

// The currency symbol kept in the user's settings; an empty or "0" stored value counts as unset.
QString storedCurrencySymbol();
void storeCurrencySymbol(const QString& symbol);
