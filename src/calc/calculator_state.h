#pragma once

#include <QString>

struct WorkWindowState;

// The program-wide state of the calculator in use, as the workspace resets it.

// A change of tab: the report, counts, flags, chart hand-over, tables and inputs all start again
// (PreviousTab and the frames are the window's).
void resetCalculatorState();

// "Clear results": the report and its comparison count only; the chart hand-over stays.
void clearCalculatorReport();

// A help text takes the place of the report in ReportTexts element 1, and HelpShown says so: the
// next Calculate starts a new report rather than adding to the help.
void showHelpText(WorkWindowState& work, QString text);
