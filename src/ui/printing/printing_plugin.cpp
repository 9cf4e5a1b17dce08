// The printing module's entry: what the windows call through ui/deferred/printing.h.

#include <QObject>

#include "ui/deferred/printing.h"
#include "ui/printing/print_job.h"
#include "ui/printing/print_report.h"

class PrintingPlugin : public QObject, public PrintingModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FENNIMAR_PRINTING_IID)
    Q_INTERFACES(PrintingModule)

public:
    void printReport(QWidget* workWindow) override { PrintReport(workWindow); }
    void printPages(QWidget* workWindow, const DrawPages& drawPages, bool inColour) override {
        ::printPages(workWindow, drawPages, inColour);
    }
};

#include "printing_plugin.moc"
