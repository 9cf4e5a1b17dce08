#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "core/money.h"

// The mortgage calculator's own state. The tab set-up re-creates it; every MTCompute works
// everything out again from the figures, the two lists and the figure to find.
struct MortgageState {
    static constexpr int NoDaysChoice = 6;  // the days option of the frequencies without days

    std::array<double, 6> values{};          // MTValues: 1 principal, 2 rate %, 3 years, 4 payment
    double monthlyRate = 0;                  // MTMonthlyRate
    double periodRate = 0;                   // MTPeriodRate
    std::int16_t paymentsPerYear = 0;        // MTPaymentsPerYear
    double fortnightsPerYear = 26.07142857;  // MTFortnightsPerYear
    double weeksPerYear = 52.14285714;       // MTWeeksPerYear
    Money yearDays = Money::fromInteger(365);  // MTYearDays
    std::int16_t daysChoice = 1;               // MTDaysChoice, 0..6
};

enum MortgageValue { PrincipalValue = 1, RateValue = 2, YearsValue = 3, PaymentValue = 4 };

// The figure the calculator solves for ("Select to find:").
enum class MortgageUnknown { Principal, Years, Payment };

// How an MTCompute ended. The two payment failures have their own plain message box; every other
// failure shows the calculators' wrong-entry message.
enum class MortgageFailure { None, PaymentTooLarge, PaymentTooSmall, WrongEntry };

// The texts of the result labels: the conventional total interest and the accelerated frame's six.
struct MortgageResultTexts {
    QString totalInterest;     // MTTotalPmts
    QString paymentsPerYear;   // MTNumPmts
    QString daysInYear;        // MTDaysInYear
    QString interestSaved;     // MTTotIntSaved
    QString yearsToFinal;      // MTNumYrs
    QString eachPayment;       // MTPiPmt
    QString scheduleInterest;  // MTTotIntPaid
};

// The texts of the boxes as leaving them shows a value.
QString mortgageMoneyText(double value, const QString& currencySymbol);
QString mortgageRateText(double percent);
QString mortgageTermText(double years);
// The term box holding a solved term: up to two decimals ("25." for 24.9997).
QString mortgageSolvedTermText(double years);

// The text of the plain message box of a payment failure.
QString mortgageFailureText(MortgageFailure failure);
