#include "shell/formatting.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

// A number as exact decimal digits: the basis of every display pattern, so that rounding works on
// the figure the user sees rather than on its binary neighbour.
struct Decimal {
    bool negative = false;
    std::string integer;   // without sign, may have leading zeros
    std::string fraction;  // digits after the period
};

Decimal decimalOf(Money value) {
    const auto raw = value.raw();
    // The magnitude of the most negative raw value still fits: Money's range is symmetric.
    const std::uint64_t magnitude =
        raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    Decimal d;
    d.negative = raw < 0;
    d.integer = std::to_string(magnitude / Money::Scale);
    std::string fraction = std::to_string(magnitude % Money::Scale);
    d.fraction = std::string(4 - fraction.size(), '0') + fraction;
    return d;
}

Decimal decimalOf(double value) {
    Decimal d;
    if (!std::isfinite(value)) {
        d.integer = "0";
        return d;
    }
    std::string text(400, '\0');  // fixed form of any finite double fits
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    text.resize(result.ptr - text.data());
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.erase(0, 1);
    }
    const auto period = text.find('.');
    d.integer = text.substr(0, period);
    if (period != std::string::npos) {
        d.fraction = text.substr(period + 1);
    }
    return d;
}

void shiftForPercent(Decimal& d) {
    d.fraction.resize(std::max<std::size_t>(d.fraction.size(), 2), '0');
    d.integer += d.fraction.substr(0, 2);
    d.fraction.erase(0, 2);
}

// Keeps `decimals` fraction digits, an exact half away from zero.
void roundHalfAwayFromZero(Decimal& d, std::size_t decimals) {
    const bool roundUp = d.fraction.size() > decimals && d.fraction[decimals] >= '5';
    d.fraction.resize(decimals, '0');
    if (!roundUp) {
        return;
    }
    std::string digits = d.integer + d.fraction;
    int i = int(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') {
        digits[i--] = '0';
    }
    if (i < 0) {
        digits.insert(0, 1, '1');
    } else {
        ++digits[i];
    }
    d.integer = digits.substr(0, digits.size() - decimals);
    d.fraction = digits.substr(digits.size() - decimals);
}

bool isZero(const Decimal& d) {
    return d.integer.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

std::string groupThousands(const std::string& digits) {
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

QString formatDecimal(Decimal d, const QString& pattern) {
    const qsizetype period = pattern.indexOf(u'.');
    const QString left = period < 0 ? pattern : pattern.left(period);
    const QString right = period < 0 ? QString() : pattern.mid(period + 1);
    const bool percent = pattern.contains(u'%');
    const std::size_t decimals = right.count(u'#') + right.count(u'0');
    const bool fixedDecimals = right.contains(u'0');
    const auto minimumIntegerDigits = std::size_t(left.count(u'0'));

    if (percent) {
        shiftForPercent(d);
    }
    roundHalfAwayFromZero(d, decimals);
    if (isZero(d)) {
        d.negative = false;
        if (period < 0 && minimumIntegerDigits == 0) {
            return QString();
        }
    }

    std::string integer =
        d.integer.substr(std::min(d.integer.find_first_not_of('0'), d.integer.size()));
    if (integer.size() < minimumIntegerDigits) {
        integer.insert(0, minimumIntegerDigits - integer.size(), '0');
    }
    if (left.contains(u',')) {
        integer = groupThousands(integer);
    }
    std::string fraction = d.fraction;
    if (!fixedDecimals) {
        fraction.erase(fraction.find_last_not_of('0') + 1);
    }

    std::string text = d.negative ? "-" : "";
    text += integer;
    if (period >= 0) {
        text += '.' + fraction;
    }
    if (percent) {
        text += '%';
    }
    return QString::fromStdString(text);
}

}  // namespace

double ReadNumber(const QString& text) {
    std::string number;
    bool sign = false;
    bool period = false;
    for (const QChar c : text) {
        if (c == u' ') {
            continue;
        }
        if (c.unicode() >= u'0' && c.unicode() <= u'9') {
            number += char(c.unicode());
        } else if (c == u'.' && !period) {
            period = true;
            number += '.';
        } else if ((c == u'-' || c == u'+') && number.empty() && !sign) {
            sign = true;
            if (c == u'-') {
                number += '-';
            }
        } else {
            break;
        }
    }
    double value = 0;
    // An incomplete prefix ("", "-", ".") leaves the value at 0.
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone then. A figure too large for a double keeps its size,
        // so that storing it reports an overflow instead of quietly storing 0; a tiny one is 0.
        const bool large = number.find_first_of("123456789") < number.find('.');
        const double huge = std::numeric_limits<double>::infinity();
        value = !large ? 0.0 : number.front() == '-' ? -huge : huge;
    }
    return value;
}

QString FormatPattern(Money value, const QString& pattern) {
    return formatDecimal(decimalOf(value), pattern);
}

QString FormatPattern(double value, const QString& pattern) {
    return formatDecimal(decimalOf(value), pattern);
}

QString FormatPattern(int value, const QString& pattern) {
    return formatDecimal(decimalOf(Money::fromInteger(value)), pattern);
}

QString FormatPattern(const QString& text, const QString& pattern) {
    if (pattern.isEmpty()) {
        return text;
    }
    return FormatPattern(ReadNumber(text), pattern);
}

QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype first = format.indexOf(u'y');
    if (first < 0) {
        format += QStringLiteral(" yyyy");
    } else {
        qsizetype last = first;
        while (last < format.size() && format[last] == u'y') {
            ++last;
        }
        format.replace(first, last - first, QStringLiteral("yyyy"));
    }
    // Listings give a date ten columns. A form that needs more (month names, as in the C locale,
    // or wide separators) would lose its last characters there, so it gives way to the ISO form.
    constexpr int DateColumns = 10;
    if (locale.toString(QDate(2000, 12, 28), format).size() > DateColumns) {
        return QStringLiteral("yyyy-MM-dd");
    }
    return format;
}

QString FormatPattern(const QDate& date, const QString& pattern, const QLocale& locale) {
    Q_UNUSED(pattern);  // "Short Date" is the only date pattern
    // A listing writes hundreds of dates in one locale; its form is worked out once.
    static QLocale formLocale;
    static QString form;
    if (form.isEmpty() || !(locale == formLocale)) {
        formLocale = locale;
        form = shortDateFormat(locale);
    }
    return locale.toString(date, form);
}

QString RSetField(const QString& text, int width) {
    if (width <= 0) {
        return QString();
    }
    if (text.size() >= width) {
        return text.left(width);
    }
    return QString(width - text.size(), u' ') + text;
}

QString labelNumber(qint64 number) {
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}
