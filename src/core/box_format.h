#pragma once

#include <QString>

#include "core/money.h"

// Money: currency symbol in front. Percentage: "%" after. Years: whole years, limited to
// YearsLimit. Number: a figure with neither. Text: typed text, no key filter.
enum class BoxKind { Money, Percentage, Years, Number, Text };

struct BoxFormat {
    BoxKind kind = BoxKind::Money;
    QString pattern;  // e.g. "####,,###.00"; unused for text boxes
    int width = 0;    // field width (0 = no field); a text box's maximum length (0 = no limit)
};

inline constexpr int YearsLimit = 40;

// The text a box shows for a stored value: the currency symbol in front of money, "%" after a
// percentage (one character beyond the width), years and plain numbers as the field alone.
// A text box shows what was typed, so it has no text for a value.
QString formatBoxText(const BoxFormat& format, Money value, const QString& currencySymbol);
