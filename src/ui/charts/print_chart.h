#pragma once

#include <QSizeF>
#include <QString>

#include "chartdata/chart_layout.h"

class QWidget;

// Prints the chart of `layout` on the default printer without a printer dialog, as reports print
// (with their message and the offer of a PDF file when no printer takes the job): drawn afresh at
// the printer's resolution on a landscape page, in colour or in shades of grey, as large as the
// page allows with the proportions of `shownSize` (the chart as the window shows it) and its text
// at the size the screen shows; names too long to stand whole under their bars stand on end.
void printChart(QWidget* workWindow, const ChartLayout& layout, const QString& currencySymbol,
                QSizeF shownSize, bool colour);
