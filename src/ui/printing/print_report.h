#pragma once

class QWidget;

// Prints ReportTexts element 2 when it is not empty, else element 1, unchanged, on the default
// printer without a printer dialog: "Courier New", 10 points in the investment manager
// (DialogAnchor 2), 11 otherwise, a little smaller only where the printer's borders leave too
// little room across the page for the widest line. A missing printer or a refused job is
// reported to the user (over `workWindow`), who may save the same pages as a PDF file instead;
// the program goes on.
void PrintReport(QWidget* workWindow);
