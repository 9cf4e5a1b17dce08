#include "chart_window.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QLegend>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <algorithm>

#include "controls.h"

namespace {

// A chart shows its labels as markup: the texts as they stand on screen.
QStringList axisLabels(QAbstractAxis* axis) {
    QStringList labels;
    if (auto* named = qobject_cast<QBarCategoryAxis*>(axis)) {
        labels = named->categories();
    } else if (auto* numbered = qobject_cast<QCategoryAxis*>(axis)) {
        labels = numbered->categoriesLabels();
    }
    for (QString& label : labels) {
        QTextDocument shown;
        shown.setHtml(label);
        label = shown.toPlainText();
    }
    return labels;
}

}  // namespace

ShownChart readChart(QWidget* window) {
    ShownChart shown;
    shown.caption = window->windowTitle();
    QChart* chart = control<QChartView>(window, "MSChart1")->chart();
    shown.heading = chart->title();
    for (QAbstractSeries* series : chart->series()) {
        // The cast is unchecked, so the chart must hold bar series only.
        for (const QBarSet* set : static_cast<QAbstractBarSeries*>(series)->barSets()) {
            shown.seriesNames.append(set->label());
            QList<double> bars;
            for (int i = 0; i < set->count(); ++i) {
                bars.append(set->at(i));
            }
            shown.values.append(bars);
        }
    }
    // The labels are assigned, not appended: with several axes the last one's remain.
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        shown.categoryLabels = axisLabels(axis);
    }
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
        shown.valueLabels = axisLabels(axis);
    }
    shown.legend = chart->legend()->isVisible();
    QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    for (const QPushButton* button : buttons) {
        // findChildren returns hidden buttons too, so they are left out here.
        if (button->isVisible()) {
            shown.buttons.append(button->objectName());
        }
    }
    return shown;
}

// The step keeps a reference to `shown`, which must outlive it.
DialogScript::Step readChartWindow(ShownChart& shown, std::function<void(QDialog*)> whileShown) {
    return [&shown, whileShown](QWidget* window) {
        if (!QTest::qWaitForWindowExposed(window)) {
            qFatal("chart window not exposed");
        }
        if (whileShown) {
            whileShown(qobject_cast<QDialog*>(window));
        }
        // Read after `whileShown`, so its changes are included, and before Exit, while the buttons
        // still count as visible.
        shown = readChart(window);
        QTest::mouseClick(control<QPushButton>(window, "TqGExit"), Qt::LeftButton);
    };
}
