// Time from process start to the start menu on screen, beside its floor: a bare window with three
// buttons.
//
// Without arguments the program is the driver: it starts itself again and again as a child that
// shows one of the two windows and reports once the window is exposed, and prints the median
// times and their ratio; it fails when the ratio is above 1.5. `--child menu` or `--child bare` is
// that child; `--runs N` sets the number of runs of each window (default 21). Children run on the
// offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "beside_floor.h"
#include "ui/start/tq_start.h"

namespace {

constexpr char ShownLine[] = "shown";

int runChild(int argc, char** argv, const QString& window) {
    QStandardPaths::setTestModeEnabled(true);  // never reads the user's own settings
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Fennimar");
    QCoreApplication::setApplicationName("Fennimar");
    std::unique_ptr<QWidget> shown;
    if (window == u"menu") {
        shown = std::make_unique<TqStart>();
    } else {
        shown = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(shown.get());
        for (const char* caption : {"E&xit program", "&Investment manager", "&Calculations"}) {
            layout->addWidget(new QPushButton(caption, shown.get()));
        }
    }
    shown->show();
    if (!QTest::qWaitForWindowExposed(shown.get())) {
        return 1;
    }
    std::printf("%s\n", ShownLine);
    std::fflush(stdout);
    return 0;
}

// Milliseconds from starting the child to its report, or a negative number if it failed.
double timeChild(const QString& window) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("QT_QPA_PLATFORM")) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {"--child", window});
    while (child.waitForReadyRead(10000)) {
        if (child.readAll().contains(ShownLine)) {
            const double elapsed = clock.nsecsElapsed() / 1e6;
            child.waitForFinished();
            return elapsed;
        }
    }
    child.waitForFinished();
    std::fprintf(stderr, "%s", child.readAllStandardError().constData());
    return -1;
}

int runDriver(int argc, char** argv, int runs) {
    QCoreApplication app(argc, argv);
    timeChild("menu");  // warms the file cache for both
    timeChild("bare");
    std::vector<double> menuTimes, bareTimes;
    // Alternating keeps slow drifts of the machine from favouring one of the two.
    for (int run = 0; run < runs; ++run) {
        const double menu = timeChild("menu");
        const double bare = timeChild("bare");
        if (menu < 0 || bare < 0) {
            std::fprintf(stderr, "a child did not show its window\n");
            return 1;
        }
        menuTimes.push_back(menu);
        bareTimes.push_back(bare);
    }
    std::printf("median of %d runs each, the floor a bare window with three buttons:\n", runs);
    const BesideFloor timing = {medianOf(menuTimes), medianOf(bareTimes)};
    return printBesideFloor("Start-up until the start menu shows", timing) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--child") == 0) {
            return runChild(argc, argv, QString::fromLatin1(argv[i + 1]));
        }
        if (qstrcmp(argv[i], "--runs") == 0) {
            runs = std::max(1, atoi(argv[i + 1]));
        }
    }
    return runDriver(argc, argv, runs);
}
