#pragma once

#include <QDialog>

#include "chartdata/chart_layout.h"

class QChartView;
class QPushButton;

// The chart window: the chart MSChart1 of one hand-over above a row of buttons, E&xit and &Print,
// and for the fund chart three buttons that re-chart another column of the fund values. Its
// context menu copies the chart or saves it as a PNG or SVG file.
class TqGraph : public QDialog {
    Q_OBJECT
public:
    TqGraph(const ChartLayout& layout, QWidget* workWindow);

    const ChartLayout& chartLayout() const { return m_layout; }

private:
    void showLayout(const ChartLayout& layout);
    void showBarValue(bool resting, int point, int series);
    void onFundColumn(FundValueColumn column);
    void onPrint();
    void copyImage();
    void saveImage();

    ChartLayout m_layout;
    QChartView* m_view;
    QList<QPushButton*> m_fundButtons;
};

// "&Graph": the chart window of the hand-over in program-wide state, shown modally over
// `workWindow`. A hand-over that cannot be charted shows message 9 instead and the window does
// not open.
void openChartWindow(QWidget* workWindow);
