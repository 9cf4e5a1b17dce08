#pragma once

#include <QString>

// The two commands that work without a display. Each writes what it has to tell on standard
// output and standard error and returns the program's exit status.

// Adds the trades of the CSV file to the database (a new one when there is no such file) and
// saves it safely. Refused lines are told with their line numbers; with any of them nothing is
// stored, unless `skipBad`, which stores the good lines.
int importTradesCommand(const QString& tradesPath, const QString& databasePath, bool skipBad);

// Writes the database's records to standard output as CSV.
int exportTradesCommand(const QString& databasePath);
