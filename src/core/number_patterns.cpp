#include "core/number_patterns.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// A number as exact decimal digits: the basis of every display pattern, so that rounding works on
// the figure the user sees rather than on its binary neighbour. The digits stay in one fixed
// buffer; fraction digits past the stored ones are zeros.
struct Decimal {
    // The fixed form of any finite double, a carry in front and the percent shift's two zeros.
    static constexpr int Room = 400;
    char buffer[Room];
    int begin = 1;  // the first digit; the slot before it takes a carry
    int integerDigits = 0;
    int fractionDigits = 0;
    bool negative = false;

    char* digits() { return buffer + begin; }
    const char* digits() const { return buffer + begin; }
};

void decimalOf(Money value, Decimal& d) {
    const auto raw = value.raw();
    // The magnitude of the most negative raw value still fits: Money's range is symmetric.
    const std::uint64_t magnitude =
        raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    d.negative = raw < 0;
    char whole[20];
    int count = 0;
    std::uint64_t rest = magnitude / Money::Scale;
    do {
        whole[count++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    char* out = d.digits();
    for (int i = count - 1; i >= 0; --i) {
        *out++ = whole[i];
    }
    std::uint64_t fraction = magnitude % Money::Scale;
    for (int i = 3; i >= 0; --i) {
        out[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    d.integerDigits = count;
    d.fractionDigits = 4;
}

void decimalOf(double value, Decimal& d) {
    char* out = d.digits();
    if (!std::isfinite(value)) {
        out[0] = '0';
        d.integerDigits = 1;
        return;
    }
    d.negative = std::signbit(value);
    const auto result = std::to_chars(out, d.buffer + Decimal::Room - 2, std::fabs(value),
                                      std::chars_format::fixed);
    const auto length = int(result.ptr - out);
    const char* period = std::find(out, result.ptr, '.');
    d.integerDigits = int(period - out);
    if (period != result.ptr) {
        d.fractionDigits = length - d.integerDigits - 1;
        std::memmove(out + d.integerDigits, period + 1, std::size_t(d.fractionDigits));
    }
}

void shiftForPercent(Decimal& d) {
    char* digits = d.digits();
    for (; d.fractionDigits < 2; ++d.fractionDigits) {
        digits[d.integerDigits + d.fractionDigits] = '0';
    }
    d.integerDigits += 2;
    d.fractionDigits -= 2;
}

// Keeps at most `decimals` fraction digits, an exact half away from zero.
void roundHalfAwayFromZero(Decimal& d, int decimals) {
    if (d.fractionDigits <= decimals) {
        return;
    }
    char* digits = d.digits();
    const bool roundUp = digits[d.integerDigits + decimals] >= '5';
    d.fractionDigits = decimals;
    if (!roundUp) {
        return;
    }
    int i = d.integerDigits + decimals - 1;
    while (i >= 0 && digits[i] == '9') {
        digits[i--] = '0';
    }
    if (i >= 0) {
        ++digits[i];
        return;
    }
    --d.begin;
    d.digits()[0] = '1';
    ++d.integerDigits;
}

bool isZero(const Decimal& d) {
    const char* digits = d.digits();
    return std::all_of(digits, digits + d.integerDigits + d.fractionDigits,
                       [](char c) { return c == '0'; });
}

// What a display pattern asks for.
struct PatternShape {
    bool period = false;
    bool percent = false;
    bool grouped = false;        // a comma before the period
    bool fixedDecimals = false;  // a 0 after the period: trailing zeros stay
    int decimals = 0;            // # and 0 after the period
    int minimumIntegerDigits = 0;
};

PatternShape shapeOf(QAnyStringView pattern) {
    PatternShape shape;
    pattern.visit([&shape](auto view) {
        for (const auto c : view) {
            const char32_t code = QChar(c).unicode();
            if (code == u'.' && !shape.period) {
                shape.period = true;
            } else if (code == u'%') {
                shape.percent = true;
            } else if (shape.period && (code == u'#' || code == u'0')) {
                ++shape.decimals;
                shape.fixedDecimals = shape.fixedDecimals || code == u'0';
            } else if (!shape.period && code == u'0') {
                ++shape.minimumIntegerDigits;
            } else if (!shape.period && code == u',') {
                shape.grouped = true;
            }
        }
    });
    return shape;
}

// The formatted figure, laid out but not yet written: its parts and its length.
class Figure {
public:
    Figure(Decimal& d, const PatternShape& shape) : m_decimal(d), m_shape(shape) {
        if (shape.percent) {
            shiftForPercent(d);
        }
        roundHalfAwayFromZero(d, shape.decimals);
        if (isZero(d)) {
            d.negative = false;
            if (!shape.period && shape.minimumIntegerDigits == 0) {
                return;  // an empty text
            }
        }
        const char* digits = d.digits();
        int leading = 0;
        while (leading < d.integerDigits && digits[leading] == '0') {
            ++leading;
        }
        m_significant = d.integerDigits - leading;
        m_firstSignificant = leading;
        m_integer = std::max(m_significant, shape.minimumIntegerDigits);
        m_commas = shape.grouped && m_integer > 0 ? (m_integer - 1) / 3 : 0;
        if (shape.fixedDecimals) {
            m_fraction = shape.decimals;
        } else {
            const char* fraction = digits + d.integerDigits;
            m_fraction = d.fractionDigits;
            while (m_fraction > 0 && fraction[m_fraction - 1] == '0') {
                --m_fraction;
            }
        }
        m_length = (d.negative ? 1 : 0) + m_integer + m_commas +
                   (shape.period ? 1 + m_fraction : 0) + (shape.percent ? 1 : 0);
    }

    int length() const { return m_length; }

    // Writes the first `limit` characters of the figure at `out`.
    void write(QChar* out, int limit) const {
        int written = 0;
        auto put = [&](char16_t c) {
            if (written < limit) {
                out[written++] = QChar(c);
            }
        };
        if (m_length == 0) {
            return;
        }
        if (m_decimal.negative) {
            put(u'-');
        }
        const char* digits = m_decimal.digits();
        const int padding = m_integer - m_significant;
        for (int i = 0; i < m_integer && written < limit; ++i) {
            if (m_commas > 0 && i > 0 && (m_integer - i) % 3 == 0) {
                put(u',');
            }
            put(i < padding ? u'0' : char16_t(digits[m_firstSignificant + i - padding]));
        }
        if (m_shape.period) {
            put(u'.');
            const char* fraction = digits + m_decimal.integerDigits;
            for (int i = 0; i < m_fraction && written < limit; ++i) {
                put(i < m_decimal.fractionDigits ? char16_t(fraction[i]) : u'0');
            }
        }
        if (m_shape.percent) {
            put(u'%');
        }
    }

private:
    const Decimal& m_decimal;
    const PatternShape& m_shape;
    int m_significant = 0;       // integer digits after the leading zeros
    int m_firstSignificant = 0;  // where they start
    int m_integer = 0;           // integer digits shown, minimum zeros included
    int m_commas = 0;
    int m_fraction = 0;  // fraction digits shown
    int m_length = 0;
};

QString textOf(const Figure& figure) {
    QString text(figure.length(), Qt::Uninitialized);
    figure.write(text.data(), figure.length());
    return text;
}

// Appends the figure right-aligned in `width` characters, cut to its leftmost `width`.
void appendField(QString& report, const Figure& figure, int width) {
    if (width <= 0) {
        return;
    }
    const qsizetype at = report.size();
    report.resize(at + width);
    QChar* out = report.data() + at;
    const int blanks = std::max(width - figure.length(), 0);
    std::fill(out, out + blanks, QChar(u' '));
    figure.write(out + blanks, width - blanks);
}

template <typename Number>
QString formatNumber(Number value, QAnyStringView pattern) {
    Decimal d;
    decimalOf(value, d);
    const PatternShape shape = shapeOf(pattern);
    return textOf(Figure(d, shape));
}

template <typename Number>
void appendNumberField(QString& report, Number value, QAnyStringView pattern, int width) {
    Decimal d;
    decimalOf(value, d);
    const PatternShape shape = shapeOf(pattern);
    appendField(report, Figure(d, shape), width);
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

QString FormatPattern(Money value, QAnyStringView pattern) {
    return formatNumber(value, pattern);
}

QString FormatPattern(double value, QAnyStringView pattern) {
    return formatNumber(value, pattern);
}

QString FormatPattern(int value, QAnyStringView pattern) {
    return formatNumber(Money::fromInteger(value), pattern);
}

QString FormatPattern(const QString& text, QAnyStringView pattern) {
    if (pattern.isEmpty()) {
        return text;
    }
    return FormatPattern(ReadNumber(text), pattern);
}

QString RSetField(const QString& text, int width) {
    QString field;
    appendRSetField(field, text, width);
    return field;
}

void appendRSetField(QString& report, QStringView text, int width) {
    if (width <= 0) {
        return;
    }
    const qsizetype at = report.size();
    const qsizetype blanks = std::max<qsizetype>(width - text.size(), 0);
    report.resize(at + width);
    QChar* out = report.data() + at;
    std::fill(out, out + blanks, QChar(u' '));
    std::copy_n(text.data(), width - blanks, out + blanks);
}

void appendReportField(QString& report, Money value, QAnyStringView pattern, int width) {
    appendNumberField(report, value, pattern, width);
}

void appendReportField(QString& report, double value, QAnyStringView pattern, int width) {
    appendNumberField(report, value, pattern, width);
}

void appendReportField(QString& report, int value, QAnyStringView pattern, int width) {
    appendNumberField(report, Money::fromInteger(value), pattern, width);
}

QString labelNumber(qint64 number) {
    return (number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number);
}
