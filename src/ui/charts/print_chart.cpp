#include "ui/charts/print_chart.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <algorithm>

#include "ui/charts/chart_builder.h"
#include "ui/deferred/printing.h"

namespace {

// Names too long for the room under their bars stand on end, where they have more, since paper
// cannot read a cut name out under the pointer as the window does.
void standNamesOnEndWhenCut(QChart* chart) {
    const QList<QAbstractAxis*> axes = chart->axes(Qt::Horizontal);
    auto* names = axes.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(axes.constFirst());
    if (names == nullptr || names->count() == 0 || names->labelsAngle() != 0) {
        return;
    }
    chart->layout()->activate();
    const QFontMetricsF metrics(names->labelsFont());
    qreal widest = 0;
    for (const QString& name : names->categories()) {
        widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    // Qt cuts a name that leaves less than a few pixels between it and its neighbours.
    if (widest + metrics.height() > chart->plotArea().width() / names->count()) {
        names->setLabelsAngle(-90);
        chart->layout()->invalidate();
        chart->layout()->activate();
    }
}

// Only the page's own calls, which Qt Gui has: the chart module does not bring in Qt's printing.
bool drawChart(QPagedPaintDevice& printer, const ChartLayout& layout, const QString& currencySymbol,
               QSizeF shownSize, bool colour) {
    // The chart is wider than high, as a landscape page is.
    printer.setPageOrientation(QPageLayout::Landscape);
    const QPageLayout page = printer.pageLayout();

    // Laid out in the proportions shown, as large as the page is in the screen's pixels, so that
    // its text prints at the size the screen shows, however large the window; then drawn as lines
    // and text scaled onto the page rather than as an enlarged picture of the screen.
    const qreal screenPixelsPerPoint = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72;
    const QSizeF laidOut = shownSize.scaled(
        page.paintRect(QPageLayout::Point).size() * screenPixelsPerPoint, Qt::KeepAspectRatio);
    QGraphicsScene scene;
    QChart* chart =
        makeChart(layout, currencySymbol, colour ? ChartInk::PaperColour : ChartInk::PaperGrey);
    scene.addItem(chart);
    chart->resize(laidOut);
    standNamesOnEndWhenCut(chart);
    const QRectF source(QPointF(0, 0), laidOut);
    scene.setSceneRect(source);

    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF pixels = page.paintRectPixels(printer.logicalDpiX());
    scene.render(&painter, QRectF(QPointF(0, 0), pixels.size()), source, Qt::KeepAspectRatio);
    return painter.end();
}

}  // namespace

void printChart(QWidget* workWindow, const ChartLayout& layout, const QString& currencySymbol,
                QSizeF shownSize, bool colour) {
    PrintingModule* printing = printingModule(workWindow);
    if (printing == nullptr) {
        return;
    }
    printing->printPages(
        workWindow,
        [&](QPrinter& printer) {
            return drawChart(printer, layout, currencySymbol, shownSize, colour);
        },
        colour);
}
