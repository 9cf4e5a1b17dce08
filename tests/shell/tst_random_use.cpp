#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "../support/workspace_driver.h"
#include "random_use/qt_warnings.h"
#include "random_use/random_user.h"
#include "random_use/watchdog.h"
#include "ui/start/tq_start.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A step of the program that takes longer than this is taken for a hang.
constexpr std::chrono::seconds HangAfter{30};

RandomUser* runningUser = nullptr;

// A sanitizer report ends the process; the steps that led to it are told after it.
[[maybe_unused]] void tellStepsOnDeath() {
    if (runningUser != nullptr) {
        std::fprintf(stderr, "random use ended by a sanitizer report: %s\n",
                     qPrintable(runningUser->report()));
    }
}

quint32 seedToUse() {
    bool given = false;
    const quint32 seed = qEnvironmentVariable("FENNIMAR_RANDOM_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::system()->generate();
}

std::chrono::milliseconds durationToUse() {
    // A few seconds by default; the sanitized pass of tools/run-tests asks for about a minute.
    bool given = false;
    const int seconds = qEnvironmentVariable("FENNIMAR_RANDOM_SECONDS").toInt(&given);
    return std::chrono::seconds(given && seconds > 0 ? seconds : 3);
}

// QtTest takes a test function running past five minutes for a hang; a longer run asked for
// gets its own time and a margin for the windows to close. Set before QtTest first reads it.
const bool functionTimeoutSet = [] {
    const std::chrono::milliseconds limit = durationToUse() + std::chrono::minutes(2);
    return qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qint64(limit.count())));
}();

}  // namespace

class TestRandomUse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void randomUseOfBothWorkWindows();
};

void TestRandomUse::initTestCase() {
    WorkspaceDriver::useTestSettings();
    QtWarnings::install();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(tellStepsOnDeath);
#endif
}

void TestRandomUse::randomUseOfBothWorkWindows() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Something with records to open; saved files join it in the same folder.
    // The settings, the documents folder that the PDF dialog starts in and anything else kept
    // in the home folder go to the scratch folder as well.
    QVERIFY(QDir(scratch.path()).mkdir("home"));
    qputenv("HOME", QFile::encodeName(scratch.filePath("home")));
    QVERIFY(QFile::copy(SAMPLE_DATABASE, scratch.filePath("DtaSampl.TQD")));
    QFile::setPermissions(scratch.filePath("DtaSampl.TQD"), QFile::ReadOwner | QFile::WriteOwner);

    RandomUser::Settings settings;
    settings.seed = seedToUse();
    settings.duration = durationToUse();
    settings.scratchFolder = scratch.path();
    settings.trace = qEnvironmentVariableIsSet("FENNIMAR_RANDOM_TRACE");
    std::fprintf(stderr, "random use: seed %u for %lld s (replay with FENNIMAR_RANDOM_SEED=%u)\n",
                 settings.seed, static_cast<long long>(settings.duration.count() / 1000),
                 settings.seed);

    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    RandomUser user(&menu, settings);
    runningUser = &user;
    Watchdog watchdog(HangAfter, [&user] { return user.report(); });
    connect(&user, &RandomUser::stepStarted, this, [&watchdog] { watchdog.beat(); });
    QEventLoop loop;
    connect(&user, &RandomUser::finished, &loop, &QEventLoop::quit);
    user.start();
    loop.exec();
    runningUser = nullptr;

    QString steps;
    const QMap<QString, int> byWindow = user.stepsByWindow();
    for (auto window = byWindow.begin(); window != byWindow.end(); ++window) {
        steps += QString(" %1 %2").arg(window.key()).arg(window.value());
    }
    qInfo("%d steps, the longest wait %lld ms:%s", user.stepCount(),
          static_cast<long long>(user.longestWait().count()), qPrintable(steps));
    if (!user.failure().isEmpty()) {
        // In full here: the test log cuts long messages short.
        std::fprintf(stderr, "%s\n", qPrintable(user.failure()));
        QFAIL(qPrintable(user.failure().section('\n', 0, 0)));
    }
    QVERIFY2(user.visitedWindows().contains("TqInvest"), qPrintable(user.report()));
    QVERIFY2(user.visitedWindows().contains("TqManagement"), qPrintable(user.report()));
    QVERIFY(menu.isVisible());
}

QTEST_MAIN(TestRandomUse)
#include "tst_random_use.moc"
