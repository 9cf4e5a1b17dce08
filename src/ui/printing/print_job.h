#pragma once

#include "ui/deferred/printing.h"

class QPageLayout;

// Prints the pages on the default printer without a printer dialog, and makes sure the print
// server took the job. When no printer is installed or ready, or the job is refused or fails at
// once, its message over `workWindow` offers to save the same pages as a PDF file instead. A PDF
// file replaces an earlier one only once it is complete. `inColour` false prints in shades of
// grey.
void printPages(QWidget* workWindow, const DrawPages& drawPages, bool inColour = true);

// Saves the pages as a PDF file, laid out as the default printer would print them, in a file the
// user chooses; the dialog proposes what the report of `workWindow` is and today's date as its
// name. The path saved is told afterwards, or that it could not be saved.
void savePagesAsPdf(QWidget* workWindow, const DrawPages& drawPages);

// The default printer's paper and printable area; an A4 page when there is no printer.
QPageLayout defaultPrinterLayout();
