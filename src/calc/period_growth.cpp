#include "calc/period_growth.h"

Money PeriodGrowth(Money amount, float rate) {
    return Money::fromDouble(amount * static_cast<double>(rate));
}
