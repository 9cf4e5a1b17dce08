#pragma once

#include <QtPlugin>

class QWidget;

// The chart window, with Qt Charts behind it, loaded when first used. A function of its own is
// added here and in ui/charts/charts_plugin.cpp.
class ChartsModule {
public:
    virtual ~ChartsModule() = default;

    // "&Graph": the chart window of the hand-over in program-wide state, shown modally over
    // `workWindow`. A hand-over that cannot be charted shows message 9 instead and the window
    // does not open.
    virtual void openChartWindow(QWidget* workWindow) = 0;
};

#define FENNIMAR_CHARTS_IID "org.fennimar.Fennimar.Charts/1"
Q_DECLARE_INTERFACE(ChartsModule, FENNIMAR_CHARTS_IID)

// The chart module, loaded on first use; null after its message when it cannot be.
ChartsModule* chartsModule(QWidget* workWindow);

// The guard of a "&Graph" button: false, after message 4, when its report box is empty
// (`reportShown` false) or the hand-over has nothing to chart.
bool chartReady(bool reportShown, QWidget* workWindow);
