#pragma once

#include <QString>

// Long enough for symbols such as "kr" or "CHF"; longer ones would push the figures out of the
// money boxes' fields.
inline constexpr int MaxCurrencySymbolLength = 3;

// Whether `symbol` can stand before money amounts: at most MaxCurrencySymbolLength characters,
// and one blank after them that parts the symbol from the figure ("CHF "); none of them a digit, a
// sign or the period (a money box would read them back as part of its figure) nor a line break,
// tab or other character that prints nothing.
bool isAcceptableCurrencySymbol(const QString& symbol);

// The currency symbol for this run: the one chosen in it if it could not be kept, else the one
// kept in the user's settings. A stored value that is empty, "0" or not acceptable (a settings
// file edited by hand) counts as unset and gives "$".
QString storedCurrencySymbol();

// Keeps `symbol` in the user's settings. Returns why it could not be kept, in plain words, or an
// empty text; either way storedCurrencySymbol() gives it for the rest of the run.
QString storeCurrencySymbol(const QString& symbol);
