#pragma once

class QString;
class QWidget;

// A report's pages as PrintReport lays them out (its font, margins and page breaks), printed or
// saved by the user's choice rather than sent straight to the default printer.

// The desktop's print dialog (printer, copies, pages), then the job on the printer chosen there.
// With no printer installed, the Print buttons' message and its offer of a PDF file instead; a
// job that cannot be drawn for the printer chosen is told.
void printReportThroughDialog(QWidget* workWindow, const QString& report);

// A print preview of the pages, from which they can be printed.
void previewReport(QWidget* workWindow, const QString& report);

// The pages as a PDF file the user names, laid out as the default printer would print them.
void saveReportAsPdf(QWidget* workWindow, const QString& report);

// What the report boxes' menu prints of a box showing `shown`: what PrintReport would print, or
// the text shown when ReportTexts holds none (a report closed after its last comparison).
QString reportToPrint(const QString& shown);
