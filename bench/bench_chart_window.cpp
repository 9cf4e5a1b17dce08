// The chart window with 40 points, the year ends of Invested growth monthly over 40 years (480
// period rows), from the hand-over until the window is on screen and painted, beside its floor in
// the same run: the same chart, bars, axes and labels, in a plain chart view of the chart's size
// and place, in a window of the chart window's size, shown and painted (offscreen unless
// QT_QPA_PLATFORM says otherwise). The first opening of the run, which also loads what charts
// need once, is shown on its own. `--runs N` sets the number of timed runs (default 100). Fails
// when the window costs more than 1.5 times its floor or the first opening takes 100 ms or more.

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <memory>

#include "beside_floor.h"
#include "chartdata/chart_layout.h"
#include "state/program_state.h"
#include "ui/charts/chart_builder.h"
#include "ui/charts/tq_graph.h"

namespace {

constexpr double FirstOpeningBudgetMs = 100.0;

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

// The chart window from the hand-over, on screen and painted; null when it shows no 40 points.
std::unique_ptr<TqGraph> openAndPaintChart(QWidget* workWindow) {
    const ChartLayout layout = buildChartLayout(programState(), {});
    auto window = std::make_unique<TqGraph>(layout, workWindow);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) || layout.series.value(0).points.size() != 40) {
        return nullptr;
    }
    window->repaint();
    return window;
}

// The floor: the same chart, its bars, axes and labels, in a plain chart view placed as `like`'s,
// shown and painted.
std::unique_ptr<FloorWindow> showPlainChart(const ChartLayout& layout, const TqGraph& like) {
    auto window = std::make_unique<FloorWindow>(like);
    auto* view = new QChartView;
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    window->place(view, *like.findChild<QChartView*>("MSChart1"));
    view->setChart(makeChart(layout, programState().currencySymbol, ChartInk::Screen));
    window->showPainted();
    window->repaint();
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const int runs = runsArgument(app.arguments(), 100);
    QWidget workWindow;
    workWindow.show();
    fillFortyYearsMonthly(programState());

    QElapsedTimer clock;
    clock.start();
    // The first window stays, hidden, as the model of the floor's size and place.
    const std::unique_ptr<TqGraph> model = openAndPaintChart(&workWindow);
    const double firstMs = double(clock.nsecsElapsed()) / 1e6;
    if (!model) {
        std::printf("the chart window did not show 40 points\n");
        return 1;
    }
    model->hide();
    const ChartLayout layout = buildChartLayout(programState(), {});
    std::unique_ptr<TqGraph> chartWindow;
    std::unique_ptr<FloorWindow> plainChart;
    bool opened = true;
    const BesideFloor timing = timeBesideFloor(
        runs,
        [&](int) {
            chartWindow = openAndPaintChart(&workWindow);
            opened = opened && chartWindow;
        },
        [&](int) { plainChart = showPlainChart(layout, *model); },
        [&](int) {  // the windows of the run before close untimed
            chartWindow.reset();
            plainChart.reset();
        });
    std::printf("%-56s %8.3f ms\n", "Chart window, 40 points, first opening of the run", firstMs);
    const bool withinLimit =
        printBesideFloor("Chart window, 40 points, until shown", opened ? timing : BesideFloor{});
    return withinLimit && firstMs < FirstOpeningBudgetMs ? 0 : 1;
}
