#pragma once

#include <QString>
#include <QStringList>

#include "calc/mortgage_state.h"

// What MTCompute reads besides MortgageState: the figure to find and the two list texts.
struct MortgageChoices {
    MortgageUnknown unknown = MortgageUnknown::Payment;
    QString compounding;  // an item of mortgageCompoundings()
    QString frequency;    // an item of mortgageFrequencies()
};

// What one MTCompute leaves on the tab. The box of the figure to find is rewritten even on a
// failure (it shows the zero or empty text it was set to before the solving); every result label
// is empty after a failure.
struct MortgageOutcome {
    MortgageFailure failure = MortgageFailure::None;
    QString foundBoxText;
    MortgageResultTexts results;
};

// The items of the two lists and of the days options, in order.
const QStringList& mortgageCompoundings();
const QStringList& mortgageFrequencies();
const QStringList& mortgageDaysCaptions();  // options 0..5; option 6 has no caption

// The tab set-up's defaults: 100,000.00 at 6.5 % over 25 years, 365 days in the year.
void resetMortgage(MortgageState& mortgage);

// The monthly rate and the rate and whole count of payments per year of the chosen frequency.
// The annual rate is held as a 32-bit float. A rate beyond a float is an OverflowError.
void MTRates(MortgageState& mortgage, const MortgageChoices& choices);

// Follows a change of frequency or of the days option: the frequencies without days leave no
// days option chosen, the others take "365" if none was chosen, then the per-year figures are
// taken from the chosen option.
void ApplyDaysChoice(MortgageState& mortgage, const QString& frequency);

// Solves for the figure to find, one solver for each, and works out the conventional total
// interest and the schedule of the chosen frequency. Never throws: every failure is reported in
// the outcome.
MortgageOutcome MTCompute(MortgageState& mortgage, const MortgageChoices& choices,
                          const QString& currencySymbol);
