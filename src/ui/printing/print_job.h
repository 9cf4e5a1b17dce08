#pragma once

#include <functional>

class QPageLayout;
class QPrinter;
class QWidget;

// Draws a document's pages on the printer it is given, which holds the page size and the
// printable area of the default printer (or of a PDF page when there is none); may change the
// margins first. False when drawing fails.
using DrawPages = std::function<bool(QPrinter&)>;

// Prints the pages on the default printer without a printer dialog, and makes sure the print
// server took the job. When no printer is installed or ready, or the job is refused or fails at
// once, its message over `workWindow` offers to save the same pages as a PDF file instead.
void printPages(QWidget* workWindow, const DrawPages& drawPages);

// Saves the pages as a PDF file, laid out as the default printer would print them, in a file the
// user chooses; the dialog proposes what the report of `workWindow` is and today's date as its
// name. The path saved is told afterwards, or that it could not be saved.
void savePagesAsPdf(QWidget* workWindow, const DrawPages& drawPages);

// The default printer's paper and printable area; an A4 page when there is no printer.
QPageLayout defaultPrinterLayout();
