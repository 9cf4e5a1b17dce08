#include "ui/charts/chart_builder.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QPalette>

#include "chartdata/chart_labels.h"

namespace {

bool darkDesktop() {
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

QCategoryAxis* makeValueAxis(const ChartLayout& layout, const QString& currencySymbol) {
    QList<double> values;
    for (const ChartSeries& series : layout.series) {
        for (const Money point : series.points) {
            values.append(point.toDouble());
        }
    }
    const ValueAxisScale scale = valueAxisScale(values);
    // A category axis, because only its labels can carry the program's own number format.
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(scale.minimum);
    axis->setRange(scale.minimum, scale.maximum);
    for (const double tick : scale.ticks()) {
        axis->append(axisLabel(tick, scale.decimals, layout.valueKind, currencySymbol), tick);
    }
    return axis;
}

// A chart reads its labels as markup; a fund's name stands as it was typed ("Gold & Silver").
QString shownAsWritten(const QString& label) {
    return label.toHtmlEscaped();
}

// Every category named below its bar; past 20 bars only every k-th, by its number, so that the
// labels stay whole.
QAbstractAxis* makeCategoryAxis(const ChartLayout& layout) {
    constexpr int MostLabels = 20;
    const int count = int(layout.categories.size());
    QAbstractAxis* axis = nullptr;
    if (count <= MostLabels) {
        auto* named = new QBarCategoryAxis;
        for (const QString& category : layout.categories) {
            named->append(shownAsWritten(category));
        }
        // Many names stand upright on end, so that each can be read rather than cut to a few
        // letters.
        constexpr int MostUpright = 6;
        if (layout.categoryTitle.isEmpty() && count > MostUpright) {
            named->setLabelsAngle(-90);
        }
        axis = named;
    } else {
        int every = 2;
        for (const int step : {2, 5, 10}) {
            every = step;
            if (count / step <= MostLabels / 2) {
                break;
            }
        }
        // Bar i stands at i on a value axis.
        auto* numbered = new QCategoryAxis;
        numbered->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        numbered->setStartValue(-0.5);
        numbered->setRange(-0.5, count - 0.5);
        for (int i = every - 1; i < count; i += every) {
            numbered->append(shownAsWritten(layout.categories[i]), i);
        }
        axis = numbered;
    }
    axis->setTitleText(layout.categoryTitle);
    axis->setGridLineVisible(false);
    return axis;
}

void paintGrey(QBarSeries* bars) {
    // Light and dark alternate, so that two series stay apart on paper.
    const QColor greys[] = {QColor(90, 90, 90), QColor(185, 185, 185)};
    const QList<QBarSet*> sets = bars->barSets();
    for (qsizetype i = 0; i < sets.size(); ++i) {
        sets[i]->setColor(greys[i % 2]);
        sets[i]->setBorderColor(Qt::black);
    }
}

}  // namespace

QChart* makeChart(const ChartLayout& layout, const QString& currencySymbol, ChartInk ink) {
    auto* chart = new QChart;
    // The theme sets the background and the text colours together.
    const bool dark = ink == ChartInk::Screen && darkDesktop();
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    QFont headingFont = chart->titleFont();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    headingFont.setBold(true);
    chart->setTitleFont(headingFont);
    chart->setTitle(layout.heading);
    chart->legend()->hide();
    if (layout.isEmpty()) {
        return chart;
    }

    auto* bars = new QBarSeries;
    for (const ChartSeries& series : layout.series) {
        auto* set = new QBarSet(series.name);
        for (const Money point : series.points) {
            set->append(point.toDouble());
        }
        bars->append(set);
    }
    chart->addSeries(bars);
    if (ink == ChartInk::PaperGrey) {
        paintGrey(bars);
    }

    QAbstractAxis* categories = makeCategoryAxis(layout);
    chart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    QCategoryAxis* values = makeValueAxis(layout, currencySymbol);
    chart->addAxis(values, Qt::AlignLeft);
    bars->attachAxis(values);

    chart->legend()->setVisible(layout.legend);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}
