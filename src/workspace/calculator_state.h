#pragma once

// The program-wide state of the calculator in use, as the workspace resets it.

// A change of tab: the report, counts, flags, chart hand-over, tables and inputs all start again
// (PreviousTab and the frames are the window's).
void resetCalculatorState();

// "Clear results": the report and its comparison count only; the chart hand-over stays.
void clearCalculatorReport();
