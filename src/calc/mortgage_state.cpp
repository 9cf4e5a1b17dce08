#include "calc/mortgage_state.h"

#include "core/number_patterns.h"

QString mortgageMoneyText(double value, const QString& currencySymbol) {
    return RSetField(currencySymbol + FormatPattern(value, "####,,###.00"), 13);
}

QString mortgageRateText(double percent) {
    return reportField(percent, "###.000", 6) + u'%';
}

QString mortgageTermText(double years) {
    return reportField(years, "###", 5);
}

QString mortgageSolvedTermText(double years) {
    return reportField(years, "##.##", 5);
}

QString mortgageFailureText(MortgageFailure failure) {
    switch (failure) {
        case MortgageFailure::PaymentTooLarge:
            return "Payment is too large. Greater than principal.";
        case MortgageFailure::PaymentTooSmall:
            return "Payment is too small, repayment would take over 40 years.";
        case MortgageFailure::None:
        case MortgageFailure::WrongEntry:
            break;
    }
    return QString();
}
