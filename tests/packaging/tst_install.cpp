#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QPluginLoader>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "build_install.h"
#include "core/program_folder.h"
#include "installed_files.h"

namespace {

const QString MimeType = QStringLiteral("application/x-fennimar-tqd");

// The values of one key of a desktop entry's main group.
QString desktopEntryValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QString();
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString& line : lines) {
        // The equals sign is part of the match, so asking for Name skips a line such as Name[de]=.
        // The first match in the file wins.
        if (line.startsWith(key + '=')) {
            return line.mid(key.size() + 1);
        }
    }
    // A missing key and a file that cannot be opened give the same null string, which fails the
    // callers' comparisons with non-empty values.
    return QString();
}

}  // namespace

// Installs the build into a temporary folder, as a package would into /usr, and looks at what
// arrived there: the files, their validity, and the installed program at work.
class TestInstall : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void installedTree_data();
    void installedTree();
    void validators_data();
    void validators();
    void databaseFilesType_data();
    void databaseFilesType();
    void installedProgramAnswers_data();
    void installedProgramAnswers();
    void installedProgramOpensTheSample();
    void installedProgramFindsItsModules();

private:
    QString installed(const QString& path) const { return m_root.path() + "/usr/" + path; }
    // A quiet, private environment for the installed program.
    QProcessEnvironment programEnvironment() const;

    QTemporaryDir m_root;
    QTemporaryDir m_home;
};

void TestInstall::initTestCase() {
    QVERIFY(m_root.isValid() && m_home.isValid());
    const ToolRun install = installBuild("/usr", m_root.path());
    QVERIFY2(install.finished && install.exitCode == 0, qPrintable(install.errors));
    // Qt reads MIME packages from the data folders it is given, before any lookup.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root.path() + "/usr/share"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + "/share"));
}

void TestInstall::installedTree_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pixels");
    for (const InstalledFile& file : installedFiles()) {
        QTest::newRow(qPrintable(file.path)) << file.path << int(file.kind) << file.pixels;
    }
}

void TestInstall::installedTree() {
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(int, pixels);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    // Works both ways: the program must be executable, and a data file with an executable bit
    // fails too.
    QCOMPARE(file.isExecutable(), kind == InstalledFile::Program);
    if (kind == InstalledFile::Png) {
        const QImage image(file.filePath(), "PNG");
        // An image that cannot be read has an empty size, so this also catches a broken PNG.
        QCOMPARE(image.size(), QSize(pixels, pixels));
        QVERIFY(image.hasAlphaChannel());
    } else if (kind == InstalledFile::Svg) {
        const QSvgRenderer svg(file.filePath());
        QVERIFY(svg.isValid());
        // Icons must be square; an SVG has no fixed pixel count to compare with, so its two sides
        // are compared with each other.
        QCOMPARE(svg.defaultSize().width(), svg.defaultSize().height());
    }
}

void TestInstall::validators_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString id = QStringLiteral(FENNIMAR_APP_ID);
    QTest::newRow("desktop entry")
        << QStringLiteral(FENNIMAR_DESKTOP_FILE_VALIDATE)
        << QStringList{installed("share/applications/" + id + ".desktop")};
    QTest::newRow("AppStream metadata")
        << QStringLiteral(FENNIMAR_APPSTREAMCLI)
        << QStringList{"validate", "--no-net", installed("share/metainfo/" + id + ".metainfo.xml")};
}

void TestInstall::validators() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const ToolRun validator = runTool(program, arguments);
    QVERIFY2(validator.finished && validator.exitCode == 0,
             qPrintable(validator.output + validator.errors));
    // Neither may warn: desktop-file-validate prints nothing for a valid entry, appstreamcli
    // only its verdict (and pedantic notes).
    for (const QString& line : validator.output.split('\n', Qt::SkipEmptyParts)) {
        QVERIFY2(line.contains("Validation was successful") || line.startsWith("P: "),
                 qPrintable(line));
    }
}

void TestInstall::databaseFilesType_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("upper case") << "FUNDS.TQD";
    QTest::newRow("lower case") << "funds.tqd";
    QTest::newRow("mixed case") << "Funds.Tqd";
}

void TestInstall::databaseFilesType() {
    QFETCH(QString, fileName);
    // MatchExtension looks at the name alone, so these files need not exist. The three spellings
    // must all lead to the one type.
    QCOMPARE(QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name(),
             MimeType);
    // The desktop entry offers the program for exactly that type, and passes the file on.
    const QString entry =
        installed("share/applications/" + QStringLiteral(FENNIMAR_APP_ID) + ".desktop");
    // Lists in desktop entries end with a semicolon. Comparing the whole value means that a second
    // type would fail here.
    QCOMPARE(desktopEntryValue(entry, "MimeType"), MimeType + ';');
    QCOMPARE(desktopEntryValue(entry, "Exec"), "fennimar %f");
}

QProcessEnvironment TestInstall::programEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home.path());
    environment.insert("XDG_CONFIG_HOME", m_home.path() + "/config");
    // QTemporaryDir creates its folder with access for the owner only, as Qt expects of a runtime
    // folder; otherwise Qt would print a warning and upset the exact comparison of errors.
    environment.insert("XDG_RUNTIME_DIR", m_home.path());
    // Lets the program start on a machine without a screen. The rows without a display take this
    // out again.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

void TestInstall::installedProgramAnswers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    const QString version = "Fennimar " FENNIMAR_VERSION "\n";
    QTest::newRow("--version") << QStringList{"--version"} << true << 0 << version << "";
    QTest::newRow("--version without a display")
        << QStringList{"--version"} << false << 0 << version << "";
    // Here the program must give up by itself with exit code 1 and exactly this line on standard
    // error, while --version above still succeeds without a display.
    QTest::newRow("no display: one line") << QStringList{} << false << 1 << ""
                                          << "fennimar: no display to show windows on (neither "
                                             "DISPLAY nor WAYLAND_DISPLAY is set)\n";
    QTest::newRow("two files") << QStringList{"a.TQD", "b.TQD"} << true << 1 << ""
                               << "Fennimar: only one database file can be opened.\n";
}

void TestInstall::installedProgramAnswers() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QProcessEnvironment environment = programEnvironment();
    if (!display) {
        // QT_QPA_PLATFORM has to go as well: with offscreen still set, the program would have a
        // platform to run on despite the two missing display variables.
        for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            environment.remove(variable);
        }
    }
    // Each row expects the program to end by itself. If it opened a window and stayed, the 30
    // seconds would run out and finished would be false.
    const ToolRun program = runTool(installed("bin/fennimar"), arguments, environment, 30000);
    QVERIFY(program.finished);
    // Errors are compared first, so that a failing run shows the program's own message before a
    // bare exit code.
    QCOMPARE(program.errors, errors);
    QCOMPARE(program.output, output);
    QCOMPARE(program.exitCode, exitCode);
}

void TestInstall::installedProgramOpensTheSample() {
    // The help text names the file argument...
    const ToolRun help = runTool(installed("bin/fennimar"), {"--help"}, programEnvironment());
    QVERIFY(help.finished && help.exitCode == 0);
    QVERIFY2(help.output.contains("[file]") && help.output.contains("--version"),
             qPrintable(help.output));

    // ...and the installed program, started on the installed sample, keeps running: it found
    // its libraries and its platform, and read the file without failing.
    QProcess program;
    // runTool waits for the end of a program, but this one is meant to keep running, so the
    // process is handled directly.
    program.setProcessEnvironment(programEnvironment());
    program.start(installed("bin/fennimar"), {installed("share/fennimar/DtaSampl.TQD")});
    QVERIFY(program.waitForStarted());
    // Success is the timeout: false means that the program was still running after three seconds.
    // An earlier exit, even with code 0, fails and shows its errors.
    QVERIFY2(!program.waitForFinished(3000),
             qPrintable(QString::fromUtf8(program.readAllStandardError())));
    // The program would run on until closed, so it is killed and its exit status is not checked.
    // Waiting afterwards lets the remaining error output arrive before it is read.
    program.kill();
    program.waitForFinished();
    // The offscreen platform says that it cannot pass fixed sizes on; nothing else may appear.
    for (const QString& line :
         QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts)) {
        QVERIFY2(line.contains("does not support propagateSizeHints"), qPrintable(line));
    }
}

void TestInstall::installedProgramFindsItsModules() {
    const QString folder = moduleFolder(installed("bin"), FENNIMAR_MODULES_FROM_EXECUTABLE,
                                        QStringLiteral("/nonexistent/build"));
    QCOMPARE(folder, installed(FENNIMAR_MODULE_DIR));
    // Each is a plugin of its own interface, as read from the file without loading it.
    for (const QString& module : moduleNames()) {
        QPluginLoader plugin(folder + "/fennimar_" + module + ".so");
        const QString iid = plugin.metaData().value("IID").toString();
        QVERIFY2(
            iid.startsWith("org.fennimar.Fennimar.") && iid.contains(module, Qt::CaseInsensitive),
            qPrintable(module + ": " + iid));
    }
    // Without the installed tree the build's own folder is used.
    QCOMPARE(moduleFolder(m_home.path(), FENNIMAR_MODULES_FROM_EXECUTABLE, "/build/modules"),
             QStringLiteral("/build/modules"));
}

// The test itself needs no display, as it only reads images and starts other processes; the
// installed program gets its platform from programEnvironment().
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
