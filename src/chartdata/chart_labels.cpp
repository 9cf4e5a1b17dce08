#include "chartdata/chart_labels.h"

#include <algorithm>
#include <cmath>

#include "core/number_patterns.h"

namespace {

QString withUnit(const QString& digits, ChartValueKind kind, const QString& currencySymbol) {
    if (kind == ChartValueKind::Percent) {
        return digits + u'%';
    }
    return digits.startsWith(u'-') ? "-" + currencySymbol + digits.mid(1) : currencySymbol + digits;
}

}  // namespace

QList<double> ValueAxisScale::ticks() const {
    QList<double> values;
    const int intervals = int(std::lround((maximum - minimum) / step));
    for (int i = 0; i <= intervals; ++i) {
        values.append(minimum + i * step);
    }
    return values;
}

ValueAxisScale valueAxisScale(const QList<double>& values, int maxTicks) {
    double low = 0, high = 0;
    for (const double value : values) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    if (low == high) {
        high = 1;  // nothing but zeros: an axis from 0 to 1
    }
    const double rough = (high - low) / maxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
        step = multiple * power;
        if (step >= rough) {
            break;
        }
    }
    ValueAxisScale scale;
    scale.step = step;
    scale.minimum = std::floor(low / step) * step;
    scale.maximum = std::ceil(high / step) * step;
    scale.decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
    return scale;
}

QString axisLabel(double value, int decimals, ChartValueKind kind, const QString& currencySymbol) {
    const QString pattern = "#,##0" + (decimals > 0 ? "." + QString(decimals, u'0') : QString());
    return withUnit(FormatPattern(value, pattern), kind, currencySymbol);
}

QString pointText(Money value, ChartValueKind kind, const QString& currencySymbol) {
    return withUnit(FormatPattern(value, "#,##0.00"), kind, currencySymbol);
}

QString pointReadOut(const ChartLayout& layout, int series, int point,
                     const QString& currencySymbol) {
    QString where = layout.categories.at(point);
    if (!layout.categoryTitle.isEmpty()) {
        where = layout.categoryTitle + u' ' + where;
    }
    if (layout.series.size() > 1) {
        where += ", " + layout.series.at(series).name;
    }
    return where + ": " +
           pointText(layout.series.at(series).points.at(point), layout.valueKind, currencySymbol);
}
