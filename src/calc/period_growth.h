#pragma once

#include "core/money.h"

// The growth of `amount` over one period at `rate` (a fraction): the product is formed in double
// precision and rounded to Money, an exact half to even.
Money PeriodGrowth(Money amount, float rate);
