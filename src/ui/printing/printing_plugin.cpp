// The printing module's entry: what the windows call through ui/deferred/printing.h.

#include <QObject>

#include "ui/deferred/printing.h"
#include "ui/printing/print_job.h"
#include "ui/printing/print_report.h"
#include "ui/printing/report_output.h"

class PrintingPlugin : public QObject, public PrintingModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FENNIMAR_PRINTING_IID)
    Q_INTERFACES(PrintingModule)

public:
    void printReport(QWidget* workWindow) override { PrintReport(workWindow); }
    void printPages(QWidget* workWindow, const DrawPages& drawPages, bool inColour) override {
        ::printPages(workWindow, drawPages, inColour);
    }
    void printThroughDialog(QWidget* workWindow, const QString& shown) override {
        printReportThroughDialog(workWindow, reportToPrint(shown));
    }
    void preview(QWidget* workWindow, const QString& shown) override {
        previewReport(workWindow, reportToPrint(shown));
    }
    void saveAsPdf(QWidget* workWindow, const QString& shown) override {
        saveReportAsPdf(workWindow, reportToPrint(shown));
    }
};

#include "printing_plugin.moc"
