#include "ui/printing/print_report.h"

#include <QFontMetricsF>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "core/report_pages.h"
#include "state/program_state.h"
#include "ui/printing/print_job.h"
#include "ui/widgets/report_font.h"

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

qreal linePoints(const QString& line, const QFont& font, const QPrinter& printer) {
    return QFontMetricsF(font, &printer).horizontalAdvance(line) * 72 / printer.resolution();
}

// The widest line in the report font; the face is fixed-pitch, so it stays the widest at any size.
QString widestLine(const QStringList& lines, const QFont& font, const QPrinter& printer) {
    const QFontMetricsF metrics(font, &printer);
    QString widest;
    qreal widestAdvance = 0;
    for (const QString& line : lines) {
        const qreal advance = metrics.horizontalAdvance(line);
        if (advance > widestAdvance) {
            widest = line;
            widestAdvance = advance;
        }
    }
    return widest;
}

// A printer whose borders leave less room than the widest line needs would lose that line's last
// columns at the paper's edge; the font then gives way, by tenths of a point, until it fits.
QFont fittedFont(QFont font, const QString& widest, const QPrinter& printer) {
    const qreal room = printer.pageRect(QPrinter::Point).width();
    const qreal needed = linePoints(widest, font, printer);
    if (needed <= room) {
        return font;
    }
    font.setPointSizeF(std::floor(font.pointSizeF() * room / needed * 10) / 10);
    while (linePoints(widest, font, printer) > room && font.pointSizeF() > 1) {
        font.setPointSizeF(font.pointSizeF() - 0.1);
    }
    return font;
}

}  // namespace

bool drawReport(QPrinter& printer, const QString& report, const QFont& reportFont) {
    const QString widest = widestLine(reportLines(report), reportFont, printer);
    setReportMargins(printer, linePoints(widest, reportFont, printer));
    const QFont font = fittedFont(reportFont, widest, printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), &printer);
    const qreal lineHeight = metrics.lineSpacing();
    const int linesPerPage =
        int(std::floor(printer.pageRect(QPrinter::DevicePixel).height() / lineHeight));

    // The print dialog may ask for some pages only.
    const QPageRanges ranges = printer.pageRanges();
    bool firstPage = true;
    int number = 0;
    for (const QStringList& page : reportPages(report, linesPerPage)) {
        if (!ranges.isEmpty() && !ranges.contains(++number)) {
            continue;
        }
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

QString printedReport() {
    const WorkWindowState& work = programState().work;
    return work.reportTexts[2].isEmpty() ? work.reportTexts[1] : work.reportTexts[2];
}

QFont printFont() {
    return reportFont(programState().dialogs.dialogAnchor == 2 ? 10 : 11);
}

void PrintReport(QWidget* workWindow) {
    const QString report = printedReport();
    const QFont font = printFont();
    printPages(workWindow,
               [&report, &font](QPrinter& printer) { return drawReport(printer, report, font); });
}
