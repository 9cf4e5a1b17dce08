#include "ui/printing/print_job.h"

#include <cups/cups.h>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "core/safe_file.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/save_file_dialog.h"

namespace {

const QString DocumentName = QStringLiteral("Fennimar report");

// Writes the pages as a PDF file on pages laid out as `printerLayout`.
bool writePdf(const QString& path, const QPageLayout& printerLayout, const DrawPages& drawPages,
              bool inColour) {
    // A file that cannot be made would only fail the painter, with a warning on the terminal;
    // the caller tells the user.
    if (!QFile(path).open(QIODevice::WriteOnly)) {
        return false;
    }
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setDocName(DocumentName);
    pdf.setFontEmbeddingEnabled(true);
    pdf.setColorMode(inColour ? QPrinter::Color : QPrinter::GrayScale);
    return pdf.setPageLayout(printerLayout) && drawPages(pdf) &&
           pdf.printerState() != QPrinter::Error;
}

// Whether the print server has already given the job up.
bool failedAtOnce(const QByteArray& queue, int job) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    bool failed = false;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id == job) {
            failed = jobs[i].state == IPP_JSTATE_ABORTED || jobs[i].state == IPP_JSTATE_CANCELED;
        }
    }
    cupsFreeJobs(count, jobs);
    return failed;
}

// Qt draws the pages into a PDF file as its own print engine would; the job goes to CUPS from
// here so that its answer is known: a queue that refuses jobs gives no job number.
bool printOnDefaultPrinter(const QPrinterInfo& printerInfo, const QPageLayout& printerLayout,
                           const DrawPages& drawPages, bool inColour) {
    if (printerInfo.isNull() || printerInfo.state() == QPrinter::Error) {
        return false;
    }
    const QTemporaryDir folder;
    const QString file = folder.filePath("report.pdf");
    if (!folder.isValid() || !writePdf(file, printerLayout, drawPages, inColour)) {
        return false;
    }
    const QByteArray queue = printerInfo.printerName().toLocal8Bit();
    const QByteArray media = printerLayout.pageSize().key().toLatin1();
    cups_option_t* options = nullptr;
    const int optionCount = cupsAddOption("media", media.constData(), 0, &options);
    const int job =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(file).constData(),
                       DocumentName.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    return job != 0 && !failedAtOnce(queue, job);
}

// The printer's paper and printable area, so a PDF instead has the pages it would print. Qt starts
// a printer on A4 whatever it is set up for, so the paper it is set up for is asked for here.
QPageLayout printerLayout(const QPrinterInfo& printerInfo) {
    if (printerInfo.isNull()) {
        return QPrinter(QPrinter::HighResolution).pageLayout();
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    if (printerInfo.defaultPageSize().isValid()) {
        printer.setPageSize(printerInfo.defaultPageSize());
    }
    return printer.pageLayout();
}

// Draws the pages into a file of its own first, so that a failure leaves the chosen file whole.
bool savePdf(const QString& path, const QPageLayout& layout, const DrawPages& drawPages,
             bool inColour) {
    const QTemporaryDir folder;
    const QString drawn = folder.filePath("report.pdf");
    QFile file(drawn);
    return folder.isValid() && writePdf(drawn, layout, drawPages, inColour) &&
           file.open(QIODevice::ReadOnly) && replaceFileWith(path, file.readAll());
}

const SavedFileKind PdfFile = {QStringLiteral("PdfFileDialog"), QStringLiteral("Save as PDF"),
                               QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")};

void offerPdf(QWidget* workWindow, const QPageLayout& layout, const DrawPages& drawPages,
              bool inColour, const QString& subject) {
    const QString path = askSavePath(workWindow, PdfFile, proposedFileName(subject, "pdf"));
    if (path.isEmpty()) {
        return;
    }
    bool saved = false;
    {
        BusyPointer busy;
        saved = savePdf(path, layout, drawPages, inColour);
    }
    if (saved) {
        showMessage(Message::SavedAs, workWindow, {QDir::toNativeSeparators(path)});
    } else {
        showMessage(Message::CannotSavePdf, workWindow);
    }
}

}  // namespace

void printPages(QWidget* workWindow, const DrawPages& drawPages, bool inColour) {
    QPageLayout layout;
    bool printed = false;
    {
        BusyPointer busy;
        const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
        layout = printerLayout(printerInfo);
        printed = printOnDefaultPrinter(printerInfo, layout, drawPages, inColour);
    }
    if (printed || !showMessageWithOffer(Message::CannotPrint, QStringLiteral("Save as &PDF..."),
                                         workWindow)) {
        return;
    }
    offerPdf(workWindow, layout, drawPages, inColour, reportSubject(workWindow));
}

QPageLayout defaultPrinterLayout() {
    BusyPointer busy;
    return printerLayout(QPrinterInfo::defaultPrinter());
}

void savePagesAsPdf(QWidget* workWindow, const DrawPages& drawPages) {
    offerPdf(workWindow, defaultPrinterLayout(), drawPages, true, reportSubject(workWindow));
}
