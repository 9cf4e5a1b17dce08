#pragma once

#include <QStringList>

class FundDatabase;

// The life of the investment manager's data, from the window's load to its exit, and what the
// tab refresh reads from it. Works on the program-wide database and state.

// The load: an empty database, the manager's InputStore of six zeros, empty report texts, a fresh
// entry state and fund value table.
void startManagerSession();

// Whether leaving must first ask about saving: records exist that changed since the last save.
bool hasUnsavedRecords(const FundDatabase& database);

// The exit: the database and everything the manager kept is discarded.
void endManagerSession();

// The names of funds 1..FundCount in row order.
QStringList fundNamesOf(const FundDatabase& database);

// The refresh of the Current value tab: typed prices survive unless the records changed since
// the last save (or no first price was typed); every computed column is emptied and nothing is
// left to chart. Returns the price text of each fund for its box.
QStringList prepareCurrentValues(const FundDatabase& database);
