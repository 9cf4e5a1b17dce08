#pragma once

#include <cmath>
#include <stdexcept>

// Mortgage arithmetic fails where a calculator would stop with a run-time error: a division by
// zero, the logarithm of zero or of a negative number, an overflow. Doubles do not stop there by
// themselves, so every step that can go wrong is checked.
class MortgageArithmeticError : public std::domain_error {
public:
    MortgageArithmeticError() : std::domain_error("mortgage arithmetic") {}
};

// The value itself, or a failure when it is infinite or not a number.
inline double checkedResult(double value) {
    if (!std::isfinite(value)) {
        throw MortgageArithmeticError();
    }
    return value;
}

// The natural logarithm of a positive finite number.
inline double naturalLog(double value) {
    if (!(value > 0) || !std::isfinite(value)) {
        throw MortgageArithmeticError();
    }
    return std::log(value);
}

inline double checkedPower(double base, double exponent) {
    return checkedResult(std::pow(base, exponent));
}
