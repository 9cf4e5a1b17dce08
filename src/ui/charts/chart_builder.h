#pragma once

#include <QString>

#include "chartdata/chart_layout.h"

class QChart;

// Where a chart is shown: on screen in the desktop's light or dark colours, or on paper, light,
// in colour or in shades of grey.
enum class ChartInk { Screen, PaperColour, PaperGrey };

// The chart of `layout` as bars, one set per series and one bar per category, headed by the
// layout's heading, its value axis labelled in money with `currencySymbol` or in percent. An empty
// layout gives an empty chart. The caller owns the chart.
QChart* makeChart(const ChartLayout& layout, const QString& currencySymbol, ChartInk ink);
