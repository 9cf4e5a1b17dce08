#pragma once

#include <QString>

#include "funds/fund_database.h"

// Every record as a CSV line under a header row, in slot (date) order: the date, the fund's name,
// the type's name, price, shares as typed (never negative), fees, cash dividend and book value.
// Importing the text into an empty database gives the same records again.
QString tradesCsv(const FundDatabase& database);
