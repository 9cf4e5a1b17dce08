/*
 * Measures what a user action costs beside the bare cost of showing its text. FloorWindow and
 * FloorBox copy size, place, font and wrapping from the real widgets, so that showAndPaint on the
 * copy paints much as clickAndPaint does on the original. timeBesideFloor times action and floor
 * in turn and returns both medians, from which printBesideFloor decides pass or fail.
 */
#include "beside_floor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>

FloorWindow::FloorWindow(const QWidget& like) {
    resize(like.window()->size());
}

void FloorWindow::place(QWidget* box, const QWidget& original) {
    box->setParent(this);
    box->setFont(original.font());
    // mapTo gives the original's corner in coordinates of its top-level window, so a box nested in
    // tabs or groups lands at the same spot here as a direct child.
    box->setGeometry(QRect(original.mapTo(original.window(), QPoint(0, 0)), original.size()));
}

void FloorWindow::showPainted() {
    show();
    (void)QTest::qWaitForWindowExposed(this);
    QCoreApplication::sendPostedEvents();
}

FloorBox::FloorBox(const QPlainTextEdit& like) : m_window(like), m_box(new QPlainTextEdit) {
    m_box->setReadOnly(true);
    m_box->setLineWrapMode(like.lineWrapMode());
    m_box->setHorizontalScrollBarPolicy(like.horizontalScrollBarPolicy());
    m_box->setVerticalScrollBarPolicy(like.verticalScrollBarPolicy());
    // place makes m_window the parent that deletes m_box. It comes before showPainted because a
    // child added to a visible window stays hidden.
    m_window.place(m_box, like);
    m_window.showPainted();
}

void FloorBox::show(const QString& text) {
    showAndPaint(m_box, text);
}

double medianOf(std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    // Needs at least one time. Of 5 sorted times index 2 is the median; of 4, the mean of indexes
    // 1 and 2.
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

BesideFloor timeBesideFloor(int runs, const std::function<void(int run)>& action,
                            const std::function<void(int run)>& floor,
                            const std::function<void(int run)>& prepare) {
    auto timeOnce = [](const std::function<void(int)>& step, int run) {
        QElapsedTimer clock;
        clock.start();
        step(run);
        return double(clock.nsecsElapsed()) / 1e6;
    };
    std::vector<double> actionTimes, floorTimes;
    for (int run = 0; run < runs; ++run) {
        if (prepare) {
            prepare(run);
        }
        actionTimes.push_back(timeOnce(action, run));
        floorTimes.push_back(timeOnce(floor, run));
    }
    return {medianOf(actionTimes), medianOf(floorTimes)};
}

void paintPending() {
    QCoreApplication::sendPostedEvents();
}

[[gnu::noinline]] void showAndPaint(QPlainTextEdit* box, const QString& text) {
    box->setPlainText(text);
    // repaint paints at once, inside the timed step, where update would only queue the painting.
    box->viewport()->repaint();
    paintPending();
}

[[gnu::noinline]] void clickAndPaint(QPushButton* button, QPlainTextEdit* results) {
    QTest::mouseClick(button, Qt::LeftButton);
    results->viewport()->repaint();
    paintPending();
}

bool printBesideFloor(const char* what, const BesideFloor& timing, double limit) {
    if (timing.actionMs < 0) {
        std::printf("%-56s FAILED\n", what);
        return false;
    }
    const bool withinLimit = timing.ratio() <= limit;
    std::printf("%-56s %8.3f ms, floor %8.3f ms, ratio %5.2f%s\n", what, timing.actionMs,
                timing.floorMs, timing.ratio(), withinLimit ? "" : "  ABOVE THE LIMIT");
    std::fflush(stdout);
    return withinLimit;
}

int runsArgument(const QStringList& arguments, int fallback) {
    if (const qsizetype at = arguments.indexOf("--runs"); at >= 0 && at + 1 < arguments.size()) {
        // Text that is no number converts to 0 and is raised to 1, so there is always a run to
        // take a median of.
        return std::max(1, arguments.at(at + 1).toInt());
    }
    return fallback;
}

QString onlyArgument(const QStringList& arguments) {
    if (const qsizetype at = arguments.indexOf("--only"); at >= 0 && at + 1 < arguments.size()) {
        return arguments.at(at + 1);
    }
    return QString();
}
