#pragma once

#include <QString>
#include <QStringList>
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

// What MTCompute reads besides MortgageState: the figure to find and the two list texts.
struct MortgageChoices {
    MortgageUnknown unknown = MortgageUnknown::Payment;
    QString compounding;  // an item of mortgageCompoundings()
    QString frequency;    // an item of mortgageFrequencies()
};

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

// What one MTCompute leaves on the tab. The box of the figure to find is rewritten even on a
// failure (it shows the zero or empty text it was set to before the solving); every result label
// is empty after a failure.
struct MortgageOutcome {
    MortgageFailure failure = MortgageFailure::None;
    QString foundBoxText;
    MortgageResultTexts results;
};

inline constexpr int MortgageYearsLimit = 40;

// The items of the two lists and of the days options, in order.
const QStringList& mortgageCompoundings();
const QStringList& mortgageFrequencies();
const QStringList& mortgageDaysCaptions();  // options 0..5; option 6 has no caption

// The texts of the boxes as leaving them shows a value.
QString mortgageMoneyText(double value, const QString& currencySymbol);
QString mortgageRateText(double percent);
QString mortgageTermText(double years);
// The term box holding a solved term: up to two decimals ("25." for 24.9997).
QString mortgageSolvedTermText(double years);

// The text of the plain message box of a payment failure.
QString mortgageFailureText(MortgageFailure failure);

// The tab set-up's defaults: 100,000.00 at 6.5 % over 25 years, 365 days in the year.
void resetMortgage(MortgageState& mortgage);

// The monthly rate and the rate and whole count of payments per year of the chosen frequency.
// The annual rate is held as a 32-bit float. A rate beyond a float is an OverflowError.
void MTRates(MortgageState& mortgage, const MortgageChoices& choices);

// Follows a change of frequency or of the days option: the frequencies without days leave no
// days option chosen, the others take "365" if none was chosen, then the per-year figures are
// taken from the chosen option.
void ApplyDaysChoice(MortgageState& mortgage, const QString& frequency);

// Solves for the figure to find and works out the conventional total interest and the schedule
// of the chosen frequency. Never throws: every failure is reported in the outcome.
MortgageOutcome MTCompute(MortgageState& mortgage, const MortgageChoices& choices,
                          const QString& currencySymbol);
