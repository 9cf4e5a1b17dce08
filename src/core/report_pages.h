#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The lines of a report, split at every line ending (LineBreak, or a lone carriage return or line
// feed); the ending of the last line does not start another line. Each line is kept unchanged.
QStringList reportLines(const QString& report);

// The printed pages of a report: two empty lines first, then every line of the report, at most
// `linesPerPage` lines (at least one) to a page. A page is started only for a line that needs it.
QList<QStringList> reportPages(const QString& report, int linesPerPage);
