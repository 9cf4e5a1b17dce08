#pragma once

#include <QString>

class QChartView;

// Puts the chart as shown on the clipboard, as an image.
void copyChartImage(QChartView* view);

// Asks for a file name (offering `name` in the pictures folder, or the folder used last) and
// writes the chart there: as an SVG drawing when the name ends in .svg, else as a PNG image. An
// existing file is replaced only once the new one is complete. False when the file cannot be
// written; a cancelled dialog writes nothing and is no failure.
bool saveChartImage(QChartView* view, const QString& name);
