#include "calc/mortgage_tables.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "calc/mortgage_accelerated.h"
#include "calc/mortgage_arithmetic.h"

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

// One MTCompute under way.
struct Run {
    MortgageState& mortgage;
    const MortgageChoices& choices;
    const QString& currencySymbol;
    MortgageOutcome outcome;
    // What a failing step means; once the term is being solved, that the payment does not repay
    // in time.
    MortgageFailure stepFailure = MortgageFailure::WrongEntry;
};

// The rates of the chosen lists; the monthly rate i and (1 + i) to the term's months.
std::pair<double, double> monthlyRateAndGrowth(Run& run) {
    MTRates(run.mortgage, run.choices);
    const double i = run.mortgage.monthlyRate;
    return {i, checkedPower(1 + i, 12 * run.mortgage.values[YearsValue])};
}

// The solvers: each finds its figure in MTValues and writes it in the outcome's box text, or
// throws. The box shows its zero, or nothing, until the figure is found.
void solvePayment(Run& run) {
    std::array<double, 6>& values = run.mortgage.values;
    values[PaymentValue] = 0;
    run.outcome.foundBoxText = mortgageMoneyText(0, run.currencySymbol);
    const auto [i, x] = monthlyRateAndGrowth(run);
    const double payment = checkedResult(i * x * values[PrincipalValue] / (x - 1));
    if (values[PrincipalValue] == 0) {
        throw Failed{run.stepFailure};
    }
    values[PaymentValue] = payment;
    run.outcome.foundBoxText = mortgageMoneyText(payment, run.currencySymbol);
}

void solvePrincipal(Run& run) {
    std::array<double, 6>& values = run.mortgage.values;
    values[PrincipalValue] = 0;
    const auto [i, x] = monthlyRateAndGrowth(run);
    const double principal = checkedResult(values[PaymentValue] / checkedResult(i * x / (x - 1)));
    if (values[PaymentValue] == 0) {
        throw Failed{run.stepFailure};
    }
    values[PrincipalValue] = principal;
    run.outcome.foundBoxText = mortgageMoneyText(principal, run.currencySymbol);
}

void solveYears(Run& run) {
    std::array<double, 6>& values = run.mortgage.values;
    values[YearsValue] = 0;
    MTRates(run.mortgage, run.choices);
    const double i = run.mortgage.monthlyRate;
    const double perYear = 12 * naturalLog(1 + i);
    if (perYear == 0) {
        // A zero rate is a missing entry, whatever the payment.
        throw Failed{run.stepFailure};
    }
    run.stepFailure = MortgageFailure::PaymentTooSmall;
    const double payment = values[PaymentValue];
    const double years = checkedResult(
        (naturalLog(payment) - naturalLog(payment - i * values[PrincipalValue])) / perYear);
    if (years > SolvedYearsLimit) {
        throw Failed{run.stepFailure};
    }
    if (payment >= values[PrincipalValue]) {
        throw Failed{MortgageFailure::PaymentTooLarge};
    }
    values[YearsValue] = years;
    run.outcome.foundBoxText = mortgageSolvedTermText(years);
}

void solve(Run& run) {
    switch (run.choices.unknown) {
        case MortgageUnknown::Payment:
            return solvePayment(run);
        case MortgageUnknown::Principal:
            return solvePrincipal(run);
        case MortgageUnknown::Years:
            return solveYears(run);
    }
}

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
    Run run{mortgage, choices, currencySymbol, {}};
    mortgage.monthlyRate = 0;
    try {
        solve(run);
        // Solved, MTValues hold this run's principal, term and payment, typed or found.
        const std::array<double, 6>& values = mortgage.values;
        const double totalInterest =
            checkedResult(12 * values[YearsValue] * values[PaymentValue] - values[PrincipalValue]);
        run.outcome.results.totalInterest = mortgageMoneyText(totalInterest, currencySymbol);
        acceleratedSchedule(mortgage, choices.frequency, totalInterest, values[PrincipalValue],
                            currencySymbol, run.outcome.results);
    } catch (const Failed& failed) {
        run.outcome.failure = failed.failure;
    } catch (const std::exception&) {
        run.outcome.failure = run.stepFailure;
    }
    if (run.outcome.failure != MortgageFailure::None) {
        run.outcome.results = MortgageResultTexts();
    }
    return run.outcome;
}
