#include "charts/print_chart.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>

#include "charts/chart_builder.h"
#include "shell/print_job.h"

namespace {

bool drawChart(QPrinter& printer, const ChartLayout& layout, const QString& currencySymbol,
               QSizeF shownSize, bool colour) {
    // The chart is wider than high, as a landscape page is.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);

    // Laid out at the size shown, so that text and bars keep their proportions, then drawn as
    // lines and text scaled onto the page rather than as an enlarged picture of the screen.
    QGraphicsScene scene;
    QChart* chart =
        makeChart(layout, currencySymbol, colour ? ChartInk::PaperColour : ChartInk::PaperGrey);
    scene.addItem(chart);
    chart->resize(shownSize);
    const QRectF source(QPointF(0, 0), shownSize);
    scene.setSceneRect(source);

    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    scene.render(&painter, QRectF(QPointF(0, 0), page.size()), source, Qt::KeepAspectRatio);
    return painter.end();
}

}  // namespace

void printChart(QWidget* workWindow, const ChartLayout& layout, const QString& currencySymbol,
                QSizeF shownSize, bool colour) {
    printPages(workWindow, [&](QPrinter& printer) {
        return drawChart(printer, layout, currencySymbol, shownSize, colour);
    });
}
