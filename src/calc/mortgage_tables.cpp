#include "calc/mortgage_tables.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "calc/mortgage_accelerated.h"
#include "calc/mortgage_arithmetic.h"
#include "core/number_patterns.h"

namespace {

// A solved term a little over the limit still counts as within it.
constexpr double SolvedYearsLimit = 40.004;

struct Compounding {
    QString item;
    int periodsPerYear;
};

const Compounding Compoundings[] = {
    {"Monthly", 12}, {"Bimonthly", 6}, {"Quarterly", 4}, {"Semiannual", 2}, {"Annual", 1},
};

// How a frequency takes its payments per year: a fixed count, or the two-week or one-week periods
// of the chosen days in a year.
enum class RatePeriods { Fixed, Fortnights, Weeks };

struct Frequency {
    QString item;
    RatePeriods ratePeriods;
    std::int16_t paymentsPerYear;
};

const Frequency Frequencies[] = {
    {"Monthly", RatePeriods::Fixed, 12},
    {"Semimonthly", RatePeriods::Fixed, 24},
    {"2 Weeks", RatePeriods::Fortnights, 26},
    {"1 Week", RatePeriods::Weeks, 52},
    {"Biweekly(acl)", RatePeriods::Fortnights, 26},
    {"Weekly(acl)", RatePeriods::Weeks, 52},
};

struct DaysInYear {
    QString caption;
    Money days;
    double fortnights;
    double weeks;
};

const DaysInYear DaysTable[] = {
    {"365,25", Money::fromRaw(3652500), 26.08928571, 52.17857143},
    {"365", Money::fromRaw(3650000), 26.07142857, 52.14285714},
    {"364.50", Money::fromRaw(3645000), 26.03571429, 52.07142857},
    {"364", Money::fromRaw(3640000), 26, 52},
    {"363.50", Money::fromRaw(3635000), 25.96428571, 51.92857143},
    {"363", Money::fromRaw(3630000), 25.92857143, 51.85714286},
};

template <typename Row, std::size_t N>
const Row& rowOf(const Row (&table)[N], const QString& item) {
    for (const Row& row : table) {
        if (row.item == item) {
            return row;
        }
    }
    throw std::invalid_argument("not an item of the list");
}

template <typename Row, std::size_t N>
QStringList columnOf(const Row (&table)[N], QString Row::*text) {
    QStringList column;
    for (const Row& row : table) {
        column << row.*text;
    }
    return column;
}

bool hasNoDays(const QString& frequency) {
    return frequency == "Monthly" || frequency == "Semimonthly";
}

// The failure of an MTCompute step, with the failure it reports.
struct Failed {
    MortgageFailure failure;
};

}  // namespace

const QStringList& mortgageCompoundings() {
    static const QStringList items = columnOf(Compoundings, &Compounding::item);
    return items;
}

const QStringList& mortgageFrequencies() {
    static const QStringList items = columnOf(Frequencies, &Frequency::item);
    return items;
}

const QStringList& mortgageDaysCaptions() {
    static const QStringList captions = columnOf(DaysTable, &DaysInYear::caption);
    return captions;
}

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

void resetMortgage(MortgageState& mortgage) {
    mortgage = MortgageState();
    mortgage.values[PrincipalValue] = 100000;
    mortgage.values[RateValue] = 6.5;
    mortgage.values[YearsValue] = 25;
}

void MTRates(MortgageState& mortgage, const MortgageChoices& choices) {
    const Frequency& frequency = rowOf(Frequencies, choices.frequency);
    double f = frequency.paymentsPerYear;
    if (frequency.ratePeriods == RatePeriods::Fortnights) {
        f = mortgage.fortnightsPerYear;
    } else if (frequency.ratePeriods == RatePeriods::Weeks) {
        f = mortgage.weeksPerYear;
    }
    mortgage.paymentsPerYear = frequency.paymentsPerYear;
    const double m = rowOf(Compoundings, choices.compounding).periodsPerYear;

    const double annual = mortgage.values[RateValue] / 100;
    if (!(std::fabs(annual) <= FLT_MAX)) {
        throw OverflowError();
    }
    const double r = static_cast<float>(annual);
    mortgage.monthlyRate = checkedPower(1 + r / m, m / 12) - 1;
    mortgage.periodRate = checkedPower(1 + r / m, m / f) - 1;
}

void ApplyDaysChoice(MortgageState& mortgage, const QString& frequency) {
    if (hasNoDays(frequency)) {
        mortgage.daysChoice = MortgageState::NoDaysChoice;
    } else if (mortgage.daysChoice == MortgageState::NoDaysChoice) {
        mortgage.daysChoice = 1;
    }
    if (mortgage.daysChoice >= 0 && mortgage.daysChoice < MortgageState::NoDaysChoice) {
        const DaysInYear& row = DaysTable[mortgage.daysChoice];
        mortgage.fortnightsPerYear = row.fortnights;
        mortgage.weeksPerYear = row.weeks;
        mortgage.yearDays = row.days;
    }
}

MortgageOutcome MTCompute(MortgageState& mortgage, const MortgageChoices& choices,
                          const QString& currencySymbol) {
    std::array<double, 6>& values = mortgage.values;
    double principal = values[PrincipalValue];
    double payment = values[PaymentValue];
    double years = values[YearsValue];
    MortgageOutcome outcome;
    mortgage.monthlyRate = 0;
    // Once the term is being solved, a failure means the payment does not repay in time.
    MortgageFailure status = MortgageFailure::WrongEntry;
    try {
        switch (choices.unknown) {
            case MortgageUnknown::Payment: {
                values[PaymentValue] = 0;
                outcome.foundBoxText = mortgageMoneyText(0, currencySymbol);
                MTRates(mortgage, choices);
                const double i = mortgage.monthlyRate;
                const double x = checkedPower(1 + i, 12 * years);
                payment = checkedResult(i * x * principal / (x - 1));
                if (principal == 0) {
                    throw Failed{status};
                }
                values[PaymentValue] = payment;
                outcome.foundBoxText = mortgageMoneyText(payment, currencySymbol);
                break;
            }
            case MortgageUnknown::Principal: {
                values[PrincipalValue] = 0;
                MTRates(mortgage, choices);
                const double i = mortgage.monthlyRate;
                const double x = checkedPower(1 + i, 12 * years);
                principal = checkedResult(payment / checkedResult(i * x / (x - 1)));
                if (payment == 0) {
                    throw Failed{status};
                }
                values[PrincipalValue] = principal;
                outcome.foundBoxText = mortgageMoneyText(principal, currencySymbol);
                break;
            }
            case MortgageUnknown::Years: {
                values[YearsValue] = 0;
                MTRates(mortgage, choices);
                const double i = mortgage.monthlyRate;
                const double perYear = 12 * naturalLog(1 + i);
                if (perYear == 0) {
                    // A zero rate is a missing entry, whatever the payment.
                    throw Failed{status};
                }
                status = MortgageFailure::PaymentTooSmall;
                years = checkedResult((naturalLog(payment) - naturalLog(payment - i * principal)) /
                                      perYear);
                if (years > SolvedYearsLimit) {
                    throw Failed{status};
                }
                if (values[PaymentValue] >= values[PrincipalValue]) {
                    throw Failed{MortgageFailure::PaymentTooLarge};
                }
                values[YearsValue] = years;
                outcome.foundBoxText = mortgageSolvedTermText(years);
                break;
            }
        }
        const double totalInterest =
            checkedResult(12 * years * values[PaymentValue] - values[PrincipalValue]);
        outcome.results.totalInterest = mortgageMoneyText(totalInterest, currencySymbol);
        acceleratedSchedule(mortgage, choices.frequency, totalInterest, principal, currencySymbol,
                            outcome.results);
    } catch (const Failed& failed) {
        outcome.failure = failed.failure;
    } catch (const std::exception&) {
        outcome.failure = status;
    }
    if (outcome.failure != MortgageFailure::None) {
        outcome.results = MortgageResultTexts();
    }
    return outcome;
}
