#pragma once

#include <QtPlugin>
#include <functional>

class QPrinter;
class QString;
class QWidget;

// Draws a document's pages on the printer it is given, which holds the page size and the
// printable area of the default printer (or of a PDF page when there is none); may change the
// margins and the orientation first. False when drawing fails.
using DrawPages = std::function<bool(QPrinter&)>;

// Printing, with Qt's printing and the print server's client behind it, loaded when first used.
// A function of its own is added here and in ui/printing/printing_plugin.cpp.
class PrintingModule {
public:
    virtual ~PrintingModule() = default;

    // See PrintReport in ui/printing/print_report.h.
    virtual void printReport(QWidget* workWindow) = 0;
    // See printPages in ui/printing/print_job.h.
    virtual void printPages(QWidget* workWindow, const DrawPages& drawPages, bool inColour) = 0;
    // See ui/printing/report_output.h: the print dialog, a preview, a PDF file, each of what the
    // report box shows.
    virtual void printThroughDialog(QWidget* workWindow, const QString& shown) = 0;
    virtual void preview(QWidget* workWindow, const QString& shown) = 0;
    virtual void saveAsPdf(QWidget* workWindow, const QString& shown) = 0;
};

#define FENNIMAR_PRINTING_IID "org.fennimar.Fennimar.Printing/2"
Q_DECLARE_INTERFACE(PrintingModule, FENNIMAR_PRINTING_IID)

// The printing module, loaded on first use; null after its message when it cannot be.
PrintingModule* printingModule(QWidget* workWindow);

struct ReportPrinting;
// The report boxes' printing (ui/widgets/report_menu.h), through the printing module.
const ReportPrinting& reportPrinting();
