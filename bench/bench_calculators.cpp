// Time of the heaviest calculator action: Invested growth with monthly contributions over 40 years
// (480 periods), complete calculation. Measures the calculation with its report text alone, and the
// whole "&Calculate" click in the workspace until the Results box shows the report (offscreen
// unless QT_QPA_PLATFORM says otherwise). `--runs N` sets the number of timed runs (default 200).
// Prints the median and the slowest run; fails when any run takes a frame (16 ms) or more.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "calculators/invested_growth.h"
#include "state/program_state.h"
#include "workspace/tq_invest.h"

namespace {

constexpr double FrameBudgetMs = 16.0;

struct Timing {
    double medianMs;
    double slowestMs;
};

Timing timeRuns(int runs, const std::function<void()>& action) {
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        action();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

bool report(const char* what, const Timing& timing) {
    std::printf("%-44s median %7.3f ms, slowest %7.3f ms\n", what, timing.medianMs,
                timing.slowestMs);
    return timing.medianMs >= 0 && timing.slowestMs < FrameBudgetMs;
}

void setFortyYearsMonthly(WorkWindowState& work) {
    work.inputStore[1] = Money::fromInteger(0);
    work.inputStore[2] = Money::fromInteger(1000);
    work.inputStore[4] = Money::fromInteger(20);
    work.inputStore[5] = Money::fromInteger(3);
    work.inputStore[6] = Money::fromInteger(2);
    work.inputStore[7] = Money::fromInteger(40);
}

Timing timeCore(int runs) {
    const InvestedGrowthBoxes boxes = {"         $.00", "    $1,000.00", "Monthly", "20.00%",
                                       " 3.00%",        " 2.00%",        "40"};
    return timeRuns(runs, [&] {
        WorkWindowState work;
        ChartHandOver chart;
        setFortyYearsMonthly(work);
        calculateInvestedGrowth(boxes, true, work, chart);
    });
}

Timing timeClick(int runs) {
    // The workspace opens on Invested growth.
    TqInvest window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {-1, -1};
    }
    auto* results = window.findChild<QPlainTextEdit*>("Results");
    auto* frequency = window.findChild<QComboBox*>("IGInMonthsYrs");
    frequency->setCurrentText("Monthly");
    setFortyYearsMonthly(programState().work);
    auto* calculate = window.findChild<QPushButton*>("IGCalculate");
    const Timing timing = timeRuns(runs, [&] {
        QTest::mouseClick(calculate, Qt::LeftButton);
        // Lay out and paint the new text as the screen would.
        results->viewport()->repaint();
    });
    // 8 input lines, heading, underline, 480 periods, underline, totals.
    if (results->document()->blockCount() != 8 + 2 + 480 + 2 + 1) {
        std::printf("Calculate did not show the 480-period report\n");
        return {-1, -1};
    }
    return timing;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);  // never reads the user's own settings
    QApplication app(argc, argv);
    int runs = 200;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf("--runs"); at >= 0 && at + 1 < arguments.size()) {
        runs = std::max(1, arguments.at(at + 1).toInt());
    }
    const bool coreFast = report("Invested growth, 480 periods, core + report", timeCore(runs));
    const bool clickFast = report("Invested growth, 480 periods, Calculate click", timeClick(runs));
    return coreFast && clickFast ? 0 : 1;
}
