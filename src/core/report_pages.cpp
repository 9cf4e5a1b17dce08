#include "core/report_pages.h"

#include <QRegularExpression>
#include <algorithm>

QStringList reportLines(const QString& report) {
    if (report.isEmpty()) {
        return {};
    }
    static const QRegularExpression lineEnding(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = report.split(lineEnding);
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QList<QStringList> reportPages(const QString& report, int linesPerPage) {
    const qsizetype pageSize = std::max(linesPerPage, 1);
    const QStringList printed = QStringList{QString(), QString()} + reportLines(report);
    QList<QStringList> pages;
    for (qsizetype first = 0; first < printed.size(); first += pageSize) {
        pages.append(printed.mid(first, pageSize));
    }
    return pages;
}
