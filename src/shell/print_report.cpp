#include "shell/print_report.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "shell/print_job.h"
#include "shell/report_font.h"
#include "shell/report_pages.h"
#include "state/program_state.h"

namespace {

// Printers may report no unprintable border at all; these keep the text off the paper's edge.
constexpr QMarginsF ReportMargins{27, 36, 27, 36};  // points

// The side margins give way, down to the printer's own border, so that the widest line (the
// manager's 96-column listings at 10 points on A4) is printed whole.
void setReportMargins(QPrinter& printer, qreal widestLinePoints) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    const qreal spare = (layout.fullRect().width() - widestLinePoints) / 2 - 1;
    const qreal side = std::clamp(spare, 0.0, ReportMargins.left());
    layout.setMargins(
        QMarginsF(std::max(side, least.left()), std::max(ReportMargins.top(), least.top()),
                  std::max(side, least.right()), std::max(ReportMargins.bottom(), least.bottom())));
    printer.setPageLayout(layout);
}

qreal widestLinePoints(const QStringList& lines, const QFont& font, const QPrinter& printer) {
    const QFontMetricsF metrics(font, &printer);
    qreal widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest * 72 / printer.resolution();
}

// Two empty lines, then the report's lines, a page at a time, in the report font.
bool drawReport(QPrinter& printer, const QString& report, const QFont& font) {
    setReportMargins(printer, widestLinePoints(reportLines(report), font, printer));
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), &printer);
    const qreal lineHeight = metrics.lineSpacing();
    const int linesPerPage =
        int(std::floor(printer.pageRect(QPrinter::DevicePixel).height() / lineHeight));

    bool firstPage = true;
    for (const QStringList& page : reportPages(report, linesPerPage)) {
        if (!firstPage && !printer.newPage()) {
            painter.end();
            return false;
        }
        firstPage = false;
        for (qsizetype row = 0; row < page.size(); ++row) {
            painter.drawText(QPointF(0, row * lineHeight + metrics.ascent()), page[row]);
        }
    }
    return painter.end();
}

}  // namespace

void PrintReport(QWidget* workWindow) {
    const ProgramState& state = programState();
    const QString report =
        state.work.reportTexts[2].isEmpty() ? state.work.reportTexts[1] : state.work.reportTexts[2];
    const QFont font = reportFont(state.dialogs.dialogAnchor == 2 ? 10 : 11);
    printPages(workWindow,
               [&report, &font](QPrinter& printer) { return drawReport(printer, report, font); });
}
