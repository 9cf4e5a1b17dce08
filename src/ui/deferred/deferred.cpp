#include "state/program_state.h"
#include "ui/deferred/charts.h"
#include "ui/deferred/deferred_module.h"
#include "ui/deferred/printing.h"
#include "ui/deferred/svg_drawing.h"
#include "ui/widgets/dialogs.h"

PrintingModule* printingModule(QWidget* workWindow) {
    return deferredModule<PrintingModule>("printing", workWindow);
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
