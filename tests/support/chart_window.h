#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "dialog_script.h"

class QDialog;
class QWidget;

// What the chart window shows, as read from its controls.
struct ShownChart {
    QString caption;
    QString heading;
    QStringList seriesNames;
    QList<QList<double>> values;  // per series, per bar
    QStringList categoryLabels;   // under the bars
    QStringList valueLabels;      // along the value axis, bottom to top
    bool legend = false;
    QStringList buttons;  // the visible buttons, left to right
};

ShownChart readChart(QWidget* window);

// A DialogScript step for the chart window: once it is on screen runs `whileShown` on it (a
// script made there answers the dialogs it opens), reads what it shows into `shown` and closes
// it with its Exit button.
DialogScript::Step readChartWindow(ShownChart& shown,
                                   std::function<void(QDialog*)> whileShown = {});
