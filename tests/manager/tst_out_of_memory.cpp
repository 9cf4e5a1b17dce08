#include <sys/resource.h>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "../support/file_bytes.h"
#include "funds/tqd_file.h"

namespace {

// A database whose saved form differs from the file: a save that happened shows on the disk.
const QByteArray FirstFile =
    "1,1,\"All Records\",\"31\"\n"
    "\"Alpha\",\" 1\"\n"
    "1,10,100,50,0,1050,\"B\",#2001-03-05#\n";

// The sample database with three megabytes of blanks before a field, which reading skips: to
// read it takes a block of memory that size.
QByteArray largeSample() {
    QFile sample(QStringLiteral(SAMPLE_DATABASE));
    if (!sample.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    QByteArray bytes = sample.readAll();
    return bytes.insert(bytes.indexOf(',') + 1, QByteArray(3 * 1024 * 1024, ' '));
}

constexpr int OutOfMemoryMessage = 70;
const QString ToldOnTheErrorOutput = "fennimar: not enough memory; the action was not done";
const QString StartRefusal = "fennimar: not enough memory to start";

QByteArray savedFormOf(const QString& path) {
    FundDatabase database;
    return readTqdFile(path, database) ? tqdBytes(database) : QByteArray();
}

// One run of the driver with its own copies of the files.
struct DriverRun {
    ~DriverRun() {
        process.kill();
        process.waitForFinished();
    }
    int headroomKib = 0;
    QTemporaryDir dir;
    QProcess process;
};

struct Outcome {
    QString action;
    QStringList told;
    QString database;
};

// What the driver's error output holds from the start of `action` to the next one's.
QString errorsOf(const QString& errors, const QString& action) {
    const qsizetype start = errors.indexOf("action: " + action + u'\n');
    if (start < 0) {
        return QString();
    }
    const qsizetype end = errors.indexOf("action: ", start + 1);
    return errors.mid(start, end < 0 ? -1 : end - start);
}

QList<Outcome> outcomesOf(const QString& output) {
    QList<Outcome> outcomes;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'|');
        if (fields.size() == 3) {
            outcomes.append({fields[0], fields[1].split(u',', Qt::SkipEmptyParts), fields[2]});
        }
    }
    return outcomes;
}

}  // namespace

class TestOutOfMemory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void actionsThatRunOutOfMemoryAreToldAndChangeNothing();
    void programWithoutRoomToStartSaysSoInOneLine();
};

void TestOutOfMemory::actionsThatRunOutOfMemoryAreToldAndChangeNothing() {
    // From room for little more than the windows' own small needs to enough for everything;
    // the runs go side by side.
    const int headrooms[] = {256, 512, 1024, 2048, 3072, 4096, 6144, 8192, 16384, 24576, 32768};
    const QByteArray second = largeSample();
    std::vector<std::unique_ptr<DriverRun>> runs;
    for (const int headroom : headrooms) {
        auto run = std::make_unique<DriverRun>();
        run->headroomKib = headroom;
        QVERIFY(writeFile(run->dir.filePath("First.TQD"), FirstFile));
        QVERIFY(writeFile(run->dir.filePath("Second.TQD"), second));
        run->process.start(QStringLiteral(DRIVER),
                           {run->dir.filePath("First.TQD"), run->dir.filePath("Second.TQD"),
                            QString::number(headroom)});
        runs.push_back(std::move(run));
    }
    const QByteArray firstSaved = savedFormOf(runs.front()->dir.filePath("First.TQD"));
    const QByteArray secondSaved = savedFormOf(QStringLiteral(SAMPLE_DATABASE));

    int toldActions = 0, toldBefore = 0, lastRunTold = -1;
    for (const auto& run : runs) {
        const QByteArray name = QByteArray::number(run->headroomKib) + " KiB";
        QVERIFY2(run->process.waitForFinished(30000), name + ": froze");
        const QString errors = QString::fromLocal8Bit(run->process.readAllStandardError());
        QVERIFY2(run->process.exitStatus() == QProcess::NormalExit, name + ": crashed");
        QVERIFY2(run->process.exitCode() == 0, qPrintable(name + ": " + errors));
        const QList<Outcome> outcomes =
            outcomesOf(QString::fromLocal8Bit(run->process.readAllStandardOutput()));
        QCOMPARE(outcomes.size(), 3);

        // The file in memory, by its name, and the bytes each file on the disk should hold.
        QString inMemory = "First.TQD";
        QHash<QString, QByteArray> expected{{"First.TQD", FirstFile}, {"Second.TQD", second}};
        for (const Outcome& outcome : outcomes) {
            const QByteArray where = name + ", " + outcome.action.toLatin1();
            // Out of memory is told by the program's message; the listing of all funds has a
            // message of its own for it, and where not even a message fits, the error output.
            const bool told = outcome.told.contains(QString::number(OutOfMemoryMessage)) ||
                              outcome.told.contains("DDisplallMessage") ||
                              errorsOf(errors, outcome.action).contains(ToldOnTheErrorOutput);
            QVERIFY2(told || outcome.told.isEmpty(),
                     where + ": told " + outcome.told.join(u',').toLatin1());
            // Only opening changes the database, and only when done.
            const bool changes = !told && outcome.action == u"open";
            QCOMPARE(outcome.database,
                     changes ? QStringLiteral("done") : QStringLiteral("as before"));
            toldActions += told;
            if (outcome.action == u"open" && !told) {
                inMemory = "Second.TQD";
            }
            if (outcome.action == u"save" && !told) {
                expected[inMemory] = inMemory == u"First.TQD" ? firstSaved : secondSaved;
            }
        }
        for (auto file = expected.cbegin(); file != expected.cend(); ++file) {
            QVERIFY2(contentOf(run->dir.filePath(file.key())) == file.value(),
                     name + ": " + file.key().toLatin1() + " on the disk");
        }
        if (run == runs.back()) {
            lastRunTold = toldActions - toldBefore;
        }
        toldBefore = toldActions;
    }
    // The series reaches both ends: actions that ran out, and a run with room for all.
    QVERIFY(toldActions > 0);
    QCOMPARE(lastRunTold, 0);
}

void TestOutOfMemory::programWithoutRoomToStartSaysSoInOneLine() {
    // Address-space limits from below what the program's libraries take to well above what its
    // windows need.
    // A copy of the sample for each: an open database is locked, and other tests open the sample.
    QTemporaryDir scratch;
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int megabytes = 60; megabytes <= 300; megabytes += 20) {
        const QString sample = scratch.filePath(QString("%1.TQD").arg(megabytes));
        QVERIFY(QFile::copy(QStringLiteral(SAMPLE_DATABASE), sample));
        auto program = std::make_unique<QProcess>();
        const rlim_t bytes = rlim_t(megabytes) << 20;
        program->setChildProcessModifier([bytes] {
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_AS, &limit);
        });
        program->start(QStringLiteral(PROGRAM), {sample});
        programs.push_back(std::move(program));
    }
    QTest::qWait(1500);
    int refused = 0, running = 0;
    for (const auto& program : programs) {
        if (program->state() == QProcess::Running) {
            ++running;
            program->kill();
            program->waitForFinished();
            continue;
        }
        const QString errors = QString::fromLocal8Bit(program->readAllStandardError()).trimmed();
        QVERIFY2(program->exitStatus() == QProcess::NormalExit, qPrintable(errors));
        QVERIFY(program->exitCode() != 0);
        QVERIFY2(!errors.isEmpty() && !errors.contains(u'\n'), qPrintable(errors));
        refused += errors == StartRefusal;
    }
    QVERIFY2(refused > 0, "no limit in the series left the program just short of room");
    QVERIFY2(running > 0, "no limit in the series let the program start");
}

QTEST_GUILESS_MAIN(TestOutOfMemory)
#include "tst_out_of_memory.moc"
