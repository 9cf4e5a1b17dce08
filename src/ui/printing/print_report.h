#pragma once

class QFont;
class QPrinter;
class QString;
class QWidget;

// Prints ReportTexts element 2 when it is not empty, else element 1, unchanged, on the default
// printer without a printer dialog: "Courier New", 10 points in the investment manager
// (DialogAnchor 2), 11 otherwise, a little smaller only where the printer's borders leave too
// little room across the page for the widest line. A missing printer or a refused job is
// reported to the user (over `workWindow`), who may save the same pages as a PDF file instead;
// the program goes on.
void PrintReport(QWidget* workWindow);

// What PrintReport prints: ReportTexts element 2 when it is not empty, else element 1.
QString printedReport();
// The print font of the window in use (DialogAnchor).
QFont printFont();
// Draws `report` as PrintReport prints it: two empty lines, then its lines a page at a time, the
// side margins and the font giving way for the widest line. Pages outside the printer's page
// ranges are left out. False when drawing fails.
bool drawReport(QPrinter& printer, const QString& report, const QFont& font);
