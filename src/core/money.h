#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>

// Raised when a conversion or an operation leaves the range of its result type, or meets NaN or
// infinity. Handlers catch it and show their own message.
class OverflowError : public std::overflow_error {
public:
    OverflowError() : std::overflow_error("overflow") {}
};

// A signed fixed-point amount with four decimals, kept as ten-thousandths in 64 bits.
class Money {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static Money fromInteger(std::int64_t whole);
    // Rounds the shortest decimal form of the number that reads back as itself to four decimals,
    // an exact half to even.
    static Money fromDouble(double value);

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / Scale; }
    constexpr bool isZero() const { return m_raw == 0; }

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money operator-() const;
    Money operator*(Money other) const;  // exact, rounded to four decimals half to even
    Money operator*(std::int64_t whole) const;
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }

    // A Double operand is converted to Money first, then the sum is exact.
    Money operator+(double other) const { return *this + fromDouble(other); }
    Money operator-(double other) const { return *this - fromDouble(other); }
    // Money times a floating-point number stays floating point until converted back.
    double operator*(double factor) const { return toDouble() * factor; }
    double operator/(double divisor) const { return toDouble() / divisor; }
    double operator/(Money divisor) const { return toDouble() / divisor.toDouble(); }

    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t raw) : m_raw(raw) {}
    std::int64_t m_raw = 0;
};

// Round to a 16-bit integer, an exact half to even; outside -32768..32767 is an overflow.
std::int16_t toInt16(double value);
std::int16_t toInt16(Money value);

// The largest whole number not greater than the value (-2.5 gives -3).
double wholePart(double value);
