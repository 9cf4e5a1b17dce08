#pragma once

#include "ui/deferred/printing.h"

// Prints the pages on the default printer without a printer dialog, and makes sure the print
// server took the job. When no printer is installed or ready, or the job is refused or fails at
// once, its message over `workWindow` offers to save the same pages as a PDF file instead. A PDF
// file replaces an earlier one only once it is complete. `inColour` false prints in shades of
// grey.
void printPages(QWidget* workWindow, const DrawPages& drawPages, bool inColour = true);
