// Start-up as the user waits for it, beside a bare Qt window of three buttons: on an X server of
// its own (Xvfb, started here), from just before the program is started until the X server maps
// its first window, run by run in turn with the bare window started the same way. Each is started
// afresh from its file with a plain environment and nothing preloaded; the X server's MapNotify
// says when the window is on screen, and the process's peak memory (VmHWM) is read at that moment.
// Two paths:
// - the start menu: `fennimar`;
// - the manager with a database at capacity read in: `fennimar CAPACITY.TQD` (18 funds, 600
//   records), the manager being the first window mapped.
// Prints the medians and their ratios to the bare window's; fails when the start menu takes more
// than 1.10 times its time or its memory, or the manager more than 1.25 times its time or 1.20
// times its memory. `--runs N` sets the number of runs of each (default 31).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "beside_floor.h"
#include "capacity_database.h"
#include "funds/fund_database.h"
#include "funds/tqd_file.h"

namespace {

struct Goal {
    double time;
    double memory;
};
constexpr Goal StartMenuGoal{1.10, 1.10};
constexpr Goal ManagerGoal{1.25, 1.20};

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// An Xvfb of the bench's own, on the first free display from :70, watched for the windows its
// clients map at the top level.
class XServer {
public:
    ~XServer() {
        if (m_connection != nullptr) {
            xcb_disconnect(m_connection);
        }
        m_server.kill();
        m_server.waitForFinished();
    }

    bool start() {
        for (int number = 70; number < 200; ++number) {
            if (QFile::exists(QString("/tmp/.X%1-lock").arg(number)) ||
                QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number))) {
                continue;
            }
            m_display = ":" + std::to_string(number);
            m_server.start(FENNIMAR_XVFB, {QString::fromStdString(m_display), "-screen", "0",
                                           "1920x1080x24", "-nolisten", "tcp", "-noreset"});
            return m_server.waitForStarted() && connect();
        }
        return false;
    }

    const std::string& display() const { return m_display; }

    // Forgets what earlier clients left: their windows' unmapping and destruction.
    void drain() {
        xcb_flush(m_connection);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            free(event);
        }
    }

    // The next top-level window mapped, or none within 10 seconds.
    std::optional<xcb_window_t> nextMapped() {
        const double deadline = nowMs() + 10000;
        while (nowMs() < deadline) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (event == nullptr) {
                pollfd connection{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                ::poll(&connection, 1, 100);
                continue;
            }
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            free(event);
            if (mapped) {
                return window;
            }
        }
        return std::nullopt;
    }

    QString title(xcb_window_t window) {
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        if (reply == nullptr) {
            return QString();
        }
        const QString name =
            QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
        free(reply);
        return name;
    }

private:
    bool connect() {
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_connection = xcb_connect(m_display.c_str(), nullptr);
            if (xcb_connection_has_error(m_connection) == 0) {
                xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
                const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
                xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(m_connection);
                return true;
            }
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            QThread::msleep(50);
        }
        return false;
    }

    QProcess m_server;
    std::string m_display;
    xcb_connection_t* m_connection = nullptr;
};

// A plain environment on the bench's display, with a home and settings of its own.
class Environment {
public:
    Environment(const std::string& display, const QString& folder) {
        QDir(folder).mkpath("home");
        QDir(folder).mkpath("run");
        QFile::setPermissions(folder + "/run",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const std::string home = (folder + "/home").toStdString();
        m_variables = {"DISPLAY=" + display,
                       "HOME=" + home,
                       "XDG_CONFIG_HOME=" + home + "/.config",
                       "XDG_RUNTIME_DIR=" + (folder + "/run").toStdString(),
                       "PATH=/usr/bin:/bin",
                       "LANG=C.UTF-8",
                       "QT_QPA_PLATFORM=xcb"};
        for (std::string& variable : m_variables) {
            m_pointers.push_back(variable.data());
        }
        m_pointers.push_back(nullptr);
    }
    char** variables() { return m_pointers.data(); }

private:
    std::vector<std::string> m_variables;
    std::vector<char*> m_pointers;
};

struct Launch {
    double ms = 0;
    double peakMiB = 0;
    QString title;  // of the first window mapped
};

double peakMiB(pid_t pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        }
    }
    return -1;
}

// Starts `arguments` and times it until its first window is mapped.
std::optional<Launch> launch(XServer& server, Environment& environment,
                             std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    server.drain();
    const double started = nowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environment.variables()) != 0) {
        return std::nullopt;
    }
    const std::optional<xcb_window_t> window = server.nextMapped();
    Launch result{nowMs() - started, peakMiB(pid), QString()};
    if (window) {
        result.title = server.title(*window);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!window) {
        std::fprintf(stderr, "%s mapped no window\n", argv[0]);
        return std::nullopt;
    }
    return result;
}

struct Medians {
    double ms;
    double peakMiB;
};

Medians mediansOf(const std::vector<Launch>& launches) {
    std::vector<double> times, peaks;
    for (const Launch& run : launches) {
        times.push_back(run.ms);
        peaks.push_back(run.peakMiB);
    }
    return {medianOf(times), medianOf(peaks)};
}

// Prints one path beside the bare window; false above its goal or when another window came first.
bool printPath(const char* what, const std::vector<Launch>& launches, const QString& title,
               const Medians& bare, Goal goal) {
    for (const Launch& run : launches) {
        if (run.title != title) {
            std::printf("%s: the first window mapped was \"%s\", not \"%s\"\n", what,
                        qPrintable(run.title), qPrintable(title));
            return false;
        }
    }
    const Medians path = mediansOf(launches);
    const double time = path.ms / bare.ms, memory = path.peakMiB / bare.peakMiB;
    const bool met = time <= goal.time && memory <= goal.memory;
    std::printf(
        "%-62s %6.1f ms %5.1f MiB   time %.2f (at most %.2f), memory %.2f (at most %.2f)%s\n", what,
        path.ms, path.peakMiB, time, goal.time, memory, goal.memory,
        met ? "" : "   ABOVE THE GOAL");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = runsArgument(QCoreApplication::arguments(), 31);
    QTemporaryDir folder;
    const QString capacity = folder.filePath("CAPACITY.TQD");
    FundDatabase database;
    fillToCapacity(database);
    if (!folder.isValid() || !writeTqdFile(capacity, database)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(capacity));
        return 1;
    }
    XServer server;
    if (!server.start()) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    Environment environment(server.display(), folder.path());
    const std::vector<std::string> bare{FENNIMAR_BARE_WINDOW};
    const std::vector<std::string> menu{FENNIMAR_PROGRAM};
    const std::vector<std::string> manager{FENNIMAR_PROGRAM, capacity.toStdString()};

    std::vector<Launch> bareRuns, menuRuns, managerRuns;
    // The first round warms the file cache and is not counted; then the three take turns, so that
    // a slow drift of the machine weighs on all alike.
    for (int run = -1; run < runs; ++run) {
        const std::optional<Launch> b = launch(server, environment, bare);
        const std::optional<Launch> s = launch(server, environment, menu);
        const std::optional<Launch> m = launch(server, environment, manager);
        if (!b || !s || !m) {
            return 1;
        }
        if (run >= 0) {
            bareRuns.push_back(*b);
            menuRuns.push_back(*s);
            managerRuns.push_back(*m);
        }
    }
    const Medians floor = mediansOf(bareRuns);
    std::printf("Under Xvfb, until the first window is mapped, medians of %d runs each\n", runs);
    std::printf("%-62s %6.1f ms %5.1f MiB\n", "A bare Qt window of three buttons", floor.ms,
                floor.peakMiB);
    const bool menuMet =
        printPath("The start menu (fennimar)", menuRuns, "Fennimar", floor, StartMenuGoal);
    const bool managerMet = printPath("The manager, CAPACITY.TQD read in (fennimar CAPACITY.TQD)",
                                      managerRuns, "Investment manager", floor, ManagerGoal);
    return menuMet && managerMet ? 0 : 1;
}
