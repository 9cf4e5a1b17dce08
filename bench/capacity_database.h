#pragma once

#include "funds/fund_database.h"

// In date order, five days apart, or scrambled with many on the same day, so that a sort has its
// full work to do.
enum class Dates { InOrder, Scrambled };

// 18 funds of 33 or 34 records each, every type among them.
void fillToCapacity(FundDatabase& database, int records = FundDatabase::MaxRecords,
                    Dates dates = Dates::InOrder);
