// Time to open the chart window with 40 points: the year ends of Invested growth, monthly over 40
// years (480 period rows), from the hand-over until the window is on screen and painted
// (offscreen unless QT_QPA_PLATFORM says otherwise). `--runs N` sets the number of timed runs
// (default 100). Prints the median and the slowest run; fails when any run takes 100 ms or more.

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "charts/chart_layout.h"
#include "charts/tq_graph.h"
#include "state/program_state.h"

namespace {

constexpr double BudgetMs = 100.0;

void fillFortyYearsMonthly(ProgramState& state) {
    state.chart.chartSource = std::int16_t(ChartSourceKind::InvestedGrowthComplete);
    state.chart.chartPointCount = 40;
    state.chart.chartPeriodsPerYear = 12;
    state.chart.chartRowCount = 480;
    state.chart.chartCaption = "Investment growth over ";
    Money value;
    for (int period = 1; period <= 480; ++period) {
        value = value + Money::fromInteger(1000) + Money::fromRaw(value.raw() / 100);
        state.work.workTable.at(period, 4) = value;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    int runs = 100;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf("--runs"); at >= 0 && at + 1 < arguments.size()) {
        runs = std::max(1, arguments.at(at + 1).toInt());
    }
    QWidget workWindow;
    workWindow.show();
    fillFortyYearsMonthly(programState());

    double firstMs = 0;
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const ChartLayout layout = buildChartLayout(programState(), {});
        TqGraph window(layout, &workWindow);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window) || layout.series.value(0).points.size() != 40) {
            std::printf("the chart window did not show 40 points\n");
            return 1;
        }
        window.repaint();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        // The first opening of a run also loads what the charts need once for the whole run.
        if (run == 0) {
            firstMs = ms;
        } else {
            times.push_back(ms);
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s first %7.3f ms, then median %7.3f ms, slowest %7.3f ms\n",
                "Chart window, 40 points, until shown", firstMs, times[times.size() / 2],
                times.back());
    return firstMs < BudgetMs && times.back() < BudgetMs ? 0 : 1;
}
