#pragma once

#include <QString>

#include "shell/money.h"

enum class BoxKind { Money, Percentage, Years, Text };

struct BoxFormat {
    BoxKind kind = BoxKind::Money;
    QString pattern;  // e.g. "####,,###.00"; unused for text boxes
    int width = 0;    // field width; a text box's maximum length (0 = no limit)
};

// The text a box shows for a stored value: the currency symbol in front of money, "%" after a
// percentage (one character beyond the width), years as the plain field.
QString FormatBoxText(const BoxFormat& format, Money value, const QString& currencySymbol);
