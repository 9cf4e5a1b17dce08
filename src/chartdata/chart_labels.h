#pragma once

#include <QList>
#include <QString>

#include "chartdata/chart_layout.h"

// The value axis of a chart: from `minimum` to `maximum` in steps of `step`, always taking in 0
// (the bars grow from there); each tick labelled with `decimals` decimals.
struct ValueAxisScale {
    double minimum = 0;
    double maximum = 1;
    double step = 1;
    int decimals = 0;

    QList<double> ticks() const;
};

// Round steps (1, 2 or 5 times a power of ten) giving at most `maxTicks` intervals over the
// values.
ValueAxisScale valueAxisScale(const QList<double>& values, int maxTicks = 8);

// A tick of the value axis: "$25,000" or "12.5%"; a negative one "-$1,000".
QString axisLabel(double value, int decimals, ChartValueKind kind, const QString& currencySymbol);

// A figure as the pointer's read-out shows it: "$12,345.67" or "14.87%".
QString pointText(Money value, ChartValueKind kind, const QString& currencySymbol);

// What the pointer resting on a bar reads out: "Year 5: $12,345.67", "Comparison 2, Accelerated
// mortgage: $40,000.00", "XYZ Fund: 14.29%".
QString pointReadOut(const ChartLayout& layout, int series, int point,
                     const QString& currencySymbol);
