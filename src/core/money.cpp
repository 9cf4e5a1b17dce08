#include "core/money.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace {

using Wide = __int128;

constexpr Wide MoneyMax = std::numeric_limits<std::int64_t>::max();
constexpr Wide MoneyMin = -MoneyMax;  // the range is symmetric: (2^63 - 1) either way

Money checked(Wide raw) {
    if (raw > MoneyMax || raw < MoneyMin) {
        throw OverflowError();
    }
    return Money::fromRaw(static_cast<std::int64_t>(raw));
}

// Divides by a power of ten, an exact half to even.
Wide divideHalfEven(Wide value, Wide divisor) {
    Wide quotient = value / divisor;
    Wide remainder = value % divisor;
    if (remainder < 0) {
        remainder = -remainder;
    }
    const Wide twice = remainder * 2;
    const bool negative = value < 0;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) {
        quotient += negative ? -1 : 1;
    }
    return quotient;
}

// The rounding of fromDouble without the decimal text, when the product with 10,000 is far enough
// from a half for the text's rounding to be certain: the shortest decimal form lies within half
// a unit in the last place of the value, and the product adds at most another half, so both
// stay within |x| * 2^-52 of the product x. Nothing when the rounding is not certain.
std::optional<Money> roundedFarFromHalf(double value) {
    constexpr double Largest = 1e11;  // the product stays below 2^50, its fraction exact
    if (std::fabs(value) >= Largest) {
        return std::nullopt;
    }
    const double units = value * Money::Scale;
    const double whole = std::floor(units);
    const double fraction = units - whole;
    const double margin = std::fabs(units) * 0x1p-48 + 0x1p-40;  // well beyond the bound
    if (std::fabs(fraction - 0.5) <= margin) {
        return std::nullopt;
    }
    return Money::fromRaw(std::int64_t(whole) + (fraction > 0.5 ? 1 : 0));
}

}  // namespace

Money Money::fromInteger(std::int64_t whole) {
    return checked(Wide(whole) * Scale);
}

Money Money::fromDouble(double value) {
    // Anything this large is out of range however it rounds; the check also keeps the decimal
    // text below short.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) {
        throw OverflowError();
    }
    if (std::fabs(value) < 1e-5) {
        return Money();  // far below half a ten-thousandth; spares a very long fixed form
    }
    if (const std::optional<Money> rounded = roundedFarFromHalf(value)) {
        return *rounded;
    }
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    std::string_view digits(text, result.ptr);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    // Value in units of 10^-4, with the remaining decimals deciding the rounding.
    Wide units = 0;
    int decimals = -1;
    bool above = false;  // a non-zero digit beyond the fifth decimal
    int fifth = 0;
    for (const char c : digits) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        const int digit = c - '0';
        if (decimals < 0) {
            units = units * 10 + digit;
        } else if (++decimals <= 4) {
            units = units * 10 + digit;
        } else if (decimals == 5) {
            fifth = digit;
        } else if (digit != 0) {
            above = true;
        }
    }
    for (int d = std::max(decimals, 0); d < 4; ++d) {
        units *= 10;
    }
    if (fifth > 5 || (fifth == 5 && (above || units % 2 != 0))) {
        ++units;
    }
    return checked(negative ? -units : units);
}

Money Money::operator+(Money other) const {
    return checked(Wide(m_raw) + other.m_raw);
}
Money Money::operator-(Money other) const {
    return checked(Wide(m_raw) - other.m_raw);
}
Money Money::operator-() const {
    return checked(-Wide(m_raw));
}

Money Money::operator*(Money other) const {
    return checked(divideHalfEven(Wide(m_raw) * other.m_raw, Scale));
}

Money Money::operator*(std::int64_t whole) const {
    return checked(Wide(m_raw) * whole);
}

std::int16_t toInt16(double value) {
    if (!std::isfinite(value)) {
        throw OverflowError();
    }
    const double rounded = std::nearbyint(value);  // default rounding mode: half to even
    if (rounded < -32768.0 || rounded > 32767.0) {
        throw OverflowError();
    }
    return static_cast<std::int16_t>(rounded);
}

std::int16_t toInt16(Money value) {
    const Wide rounded = divideHalfEven(value.raw(), Money::Scale);
    if (rounded < -32768 || rounded > 32767) {
        throw OverflowError();
    }
    return static_cast<std::int16_t>(rounded);
}

double wholePart(double value) {
    return std::floor(value);
}
