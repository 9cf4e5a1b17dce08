#include "state/program_state.h"
#include "ui/deferred/charts.h"
#include "ui/deferred/deferred_module.h"
#include "ui/deferred/printing.h"
#include "ui/deferred/svg_drawing.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/report_menu.h"

PrintingModule* printingModule(QWidget* workWindow) {
    return deferredModule<PrintingModule>("printing", workWindow);
}

const ReportPrinting& reportPrinting() {
    static const ReportPrinting printing = {
        [](QWidget* window, const QString& shown) {
            if (PrintingModule* module = printingModule(window)) {
                module->printThroughDialog(window, shown);
            }
        },
        [](QWidget* window, const QString& shown) {
            if (PrintingModule* module = printingModule(window)) {
                module->preview(window, shown);
            }
        },
        [](QWidget* window, const QString& shown) {
            if (PrintingModule* module = printingModule(window)) {
                module->saveAsPdf(window, shown);
            }
        },
    };
    return printing;
}

ChartsModule* chartsModule(QWidget* workWindow) {
    return deferredModule<ChartsModule>("charts", workWindow);
}

SvgModule* svgModule(QWidget* workWindow) {
    return deferredModule<SvgModule>("svg", workWindow);
}

bool chartReady(bool reportShown, QWidget* workWindow) {
    if (!reportShown || programState().chart.chartPointCount == 0) {
        showMessage(Message::NoDataToGraph, workWindow);
        return false;
    }
    return true;
}
