// Time of the heaviest calculator actions: Invested growth with monthly contributions over 40 years
// (480 periods), complete calculation, and the 40-year tables of the other calculators. Measures
// the Invested growth calculation with its report text alone, the mortgage's recalculation on
// leaving a box, and for each the whole "&Calculate" click in the workspace until the Results box
// shows the report (offscreen unless QT_QPA_PLATFORM says otherwise). `--runs N` sets the number
// of timed runs (default 200).
// Prints the median and the slowest run; fails when any run takes a frame (16 ms) or more.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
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
    std::printf("%-56s median %7.3f ms, slowest %7.3f ms\n", what, timing.medianMs,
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

// The mortgage of 40 years paid "Weekly(acl)": leaving the term box solves it anew.
void setMortgageFortyYearsWeekly(TqInvest& window) {
    auto* frequency = window.findChild<QComboBox*>("MTFreqPmt");
    frequency->setCurrentIndex(frequency->findText("Weekly(acl)"));
    auto* term = window.findChild<QLineEdit*>("MTInTerm");
    term->setFocus();
    QTest::keyClicks(term, "40");
    window.findChild<QLineEdit*>("MTInRate")->setFocus();
}

// Leaving the edited term box: the store, the solving of both halves and the labels repainted.
Timing timeMortgageLiveSolve(int runs) {
    TqInvest window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {-1, -1};
    }
    window.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    setMortgageFortyYearsWeekly(window);
    auto* term = window.findChild<QLineEdit*>("MTInTerm");
    auto* rate = window.findChild<QLineEdit*>("MTInRate");
    QList<QWidget*> changedByLeaving = {window.findChild<QWidget*>("MTInMthPayment")};
    for (const char* name : {"MTTotalPmts", "MTNumPmts", "MTDaysInYear", "MTTotIntSaved",
                             "MTNumYrs", "MTPiPmt", "MTTotIntPaid"}) {
        changedByLeaving << window.findChild<QWidget*>(name);
    }
    const Timing timing = timeRuns(runs, [&] {
        term->setFocus();
        programState().inputBox.editedFlag = 1;  // as a typed key leaves it
        rate->setFocus();
        // Paint what changed: the solved payment and the result labels.
        for (QWidget* changed : changedByLeaving) {
            changed->repaint();
        }
    });
    if (window.findChild<QLineEdit*>("MTInMthPayment")->text() != "      $585.46") {
        std::printf("Mortgage tables: leaving the term box did not solve the payment\n");
        return {-1, -1};
    }
    return timing;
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

// One Calculate click in the workspace, timed until Results shows the report.
struct ClickCase {
    const char* what;
    int tab;
    const char* calculateButton;
    std::function<void(TqInvest&)> prepare;
    int reportLines;  // blocks of the Results text, to check the report was shown
};

Timing timeClick(int runs, const ClickCase& click) {
    TqInvest window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {-1, -1};
    }
    window.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(click.tab);
    click.prepare(window);
    auto* results = window.findChild<QPlainTextEdit*>("Results");
    auto* calculate = window.findChild<QPushButton*>(click.calculateButton);
    const Timing timing = timeRuns(runs, [&] {
        QTest::mouseClick(calculate, Qt::LeftButton);
        // Lay out and paint the new text as the screen would.
        results->viewport()->repaint();
    });
    if (results->document()->blockCount() != click.reportLines) {
        std::printf("%s: Calculate did not show the whole report\n", click.what);
        return {-1, -1};
    }
    return timing;
}

const ClickCase ClickCases[] = {
    // 8 input lines, heading, underline, 480 periods, underline, totals.
    {"Invested growth, 480 periods, Calculate click", 2, "IGCalculate",
     [](TqInvest& window) {
         window.findChild<QComboBox*>("IGInMonthsYrs")->setCurrentText("Monthly");
         setFortyYearsMonthly(programState().work);
     },
     8 + 2 + 480 + 2 + 1},
    // 8 input lines, an empty line, heading, underline, 40 years, underline, totals, an empty
    // line and the pointer to the hidden column.
    {"Pension growth, 40 years, Calculate click", 0, "PGCalculate",
     [](TqInvest&) { programState().work.inputStore[8] = Money::fromInteger(40); },
     9 + 2 + 40 + 2 + 2},
    // 3 input lines, an empty line, heading, underline, 40 years, underline, totals.
    {"Capital required, 40 years, Calculate click", 5, "CRCalculate",
     [](TqInvest&) { programState().work.inputStore[3] = Money::fromInteger(40); },
     4 + 2 + 40 + 2 + 1},
    // A fixed 100.00 a month from 100,000.00 at 10 %, raised 3 % a year, outlasts the forty
    // years: 480 months. 4 input lines, an empty line, heading, underline, 40 years, underline,
    // totals.
    {"Retired income, 40 years, Calculate click", 3, "RICalculate",
     [](TqInvest& window) {
         auto* fixedAmount = window.findChild<QRadioButton*>("RIWDrawalChoice_1");
         QTest::mouseClick(fixedAmount, Qt::LeftButton, {}, QPoint(8, fixedAmount->height() / 2));
         programState().work.inputStore[3] = Money::fromInteger(100);
         programState().work.inputStore[4] = Money::fromInteger(3);
     },
     5 + 2 + 40 + 2 + 1},
    // Weekly over 40 years, the ninth block, so that Results shows the longest report the limit
    // lets through without a message: 9 blocks of 18 lines, and the last line's end.
    {"Mortgage tables, weekly over 40 years, Calculate click", 1, "MTCalculate",
     [](TqInvest& window) {
         setMortgageFortyYearsWeekly(window);
         auto* calculate = window.findChild<QPushButton*>("MTCalculate");
         for (int block = 1; block <= 8; ++block) {
             QTest::mouseClick(calculate, Qt::LeftButton);
         }
         // Every timed click starts from these eight blocks.
         QObject::connect(calculate, &QPushButton::pressed,
                          [eightBlocks = programState().work.reportTexts[1]] {
                              programState().work.reportTexts[1] = eightBlocks;
                              programState().work.comparisonCount = 8;
                          });
     },
     9 * 18 + 1},
};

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
    const bool coreFast =
        report("Invested growth, 480 periods, core + report", timeCore(runs)) &&
        report("Mortgage tables, weekly over 40 years, leaving a box", timeMortgageLiveSolve(runs));
    bool clicksFast = true;
    for (const ClickCase& click : ClickCases) {
        clicksFast = report(click.what, timeClick(runs, click)) && clicksFast;
    }
    return coreFast && clicksFast ? 0 : 1;
}
