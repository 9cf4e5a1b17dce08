#include "ui/printing/report_output.h"

#include <QFont>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "ui/printing/print_job.h"
#include "ui/printing/print_report.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"

namespace {
// The default printer on the paper it is set up for, as the Print buttons use it.
void startOnDefaultPrinter(QPrinter& printer) {
    printer.setPageLayout(defaultPrinterLayout());
    printer.setDocName(QStringLiteral("Fennimar report"));
}
}  // namespace

void printReportThroughDialog(QWidget* workWindow, const QString& report) {
    // With no printer at all the dialog would have none to offer; the Print buttons' message and
    // its PDF offer say more.
    bool noPrinter = false;
    {
        BusyPointer busy;
        noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
    }
    if (noPrinter) {
        if (showMessageWithOffer(Message::CannotPrint, QStringLiteral("Save as &PDF..."),
                                 workWindow)) {
            saveReportAsPdf(workWindow, report);
        }
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    startOnDefaultPrinter(printer);
    QPrintDialog dialog(&printer, workWindow);
    dialog.setObjectName("ReportPrintDialog");
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    bool printed = false;
    if (printer.isValid()) {
        BusyPointer busy;
        printed =
            drawReport(printer, report, printFont()) && printer.printerState() != QPrinter::Error;
    }
    if (!printed) {
        showMessage(Message::CannotPrint, workWindow);
    }
}

void previewReport(QWidget* workWindow, const QString& report) {
    QPrinter printer(QPrinter::HighResolution);
    startOnDefaultPrinter(printer);
    QPrintPreviewDialog preview(&printer, workWindow);
    preview.setObjectName("ReportPrintPreview");
    const QFont font = printFont();
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&report, &font](QPrinter* shown) { drawReport(*shown, report, font); });
    preview.exec();
}

void saveReportAsPdf(QWidget* workWindow, const QString& report) {
    const QFont font = printFont();
    savePagesAsPdf(workWindow, [&report, &font](QPrinter& printer) {
        return drawReport(printer, report, font);
    });
}

QString reportToPrint(const QString& shown) {
    const QString printed = printedReport();
    return printed.isEmpty() ? shown : printed;
}
