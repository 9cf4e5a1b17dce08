#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "installed_files.h"
#include "tool_run.h"

namespace {

// The control field `name` in `control`, as dpkg-deb -I shows it (indented by one blank).
QString field(const QString& control, const QString& name) {
    const QRegularExpression line("^ *" + QRegularExpression::escape(name) + ": (.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(control).captured(1);
}

// The package names in a Depends field, without versions or alternatives' bars.
QStringList dependedPackages(const QString& depends) {
    QStringList packages;
    for (const QString& group : depends.split(',', Qt::SkipEmptyParts)) {
        for (const QString& choice : group.split('|')) {
            packages.append(choice.trimmed().section(' ', 0, 0).section(':', 0, 0));
        }
    }
    return packages;
}

}  // namespace

// Builds the Debian package as tools/build-deb does (dpkg-buildpackage), holds it to Debian's
// policy with lintian, and looks at what it holds and what it asks for.
class TestDebianPackage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void controlFields_data();
    void controlFields();
    void descriptionLinesFit();
    void lintianFindsNothing();
    void programIsHardenedAndStripped();
    void dependsOnWhatTheProgramLoads();
    void contents_data();
    void contents();
    void installsHere();

private:
    QTemporaryDir m_output;
    QString m_package;
    QString m_control;
    QMap<QString, QString> m_modes;  // path in the package -> its mode string
};

void TestDebianPackage::initTestCase() {
    QVERIFY(m_output.isValid());
    const ToolRun build =
        runTool(QStringLiteral(FENNIMAR_SOURCE_DIR "/tools/build-deb"), {m_output.path()},
                QProcessEnvironment::systemEnvironment(), 400000);
    QVERIFY2(build.finished && build.exitCode == 0, qPrintable(build.output + build.errors));
    const QStringList packages = QDir(m_output.path()).entryList({"fennimar_*.deb"}, QDir::Files);
    QCOMPARE(packages.size(), 1);
    m_package = m_output.filePath(packages.first());

    const ToolRun info = runTool(QStringLiteral(FENNIMAR_DPKG_DEB), {"-I", m_package});
    QVERIFY2(info.finished && info.exitCode == 0, qPrintable(info.errors));
    m_control = info.output;
    const ToolRun contents = runTool(QStringLiteral(FENNIMAR_DPKG_DEB), {"-c", m_package});
    QVERIFY2(contents.finished && contents.exitCode == 0, qPrintable(contents.errors));
    // Each line: mode, owner, size, date, time, path.
    for (const QString& line : contents.output.split('\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        m_modes.insert(columns.last(), columns.first());
    }
}

void TestDebianPackage::controlFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    const ToolRun architecture = runTool(QStringLiteral(FENNIMAR_DPKG), {"--print-architecture"});
    QTest::newRow("Package") << "Package"
                             << "fennimar";
    QTest::newRow("Version") << "Version" << FENNIMAR_VERSION;
    QTest::newRow("Architecture") << "Architecture" << architecture.output.trimmed();
    QTest::newRow("Section") << "Section"
                             << "x11";
    QTest::newRow("Maintainer") << "Maintainer"
                                << "Fennimar developers <developers@fennimar.org>";
}

void TestDebianPackage::controlFields() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(field(m_control, name), value);
    QVERIFY(!field(m_control, "Maintainer").isEmpty());
    QVERIFY(!field(m_control, "Description").isEmpty());
}

void TestDebianPackage::descriptionLinesFit() {
    // dpkg-deb indents the control file by one blank; the description's own lines follow its
    // summary, each starting with a blank.
    const QString control = m_control.mid(m_control.indexOf(" Description: "));
    const QStringList lines = control.split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 2);
    for (const QString& line : lines) {
        QVERIFY2(line.size() - 1 < 80, qPrintable(line));
    }
}

void TestDebianPackage::lintianFindsNothing() {
    // Errors and warnings fail it; pedantic and informational notes are shown.
    const ToolRun lintian = runTool(QStringLiteral(FENNIMAR_LINTIAN),
                                    {"--pedantic", "--fail-on", "error,warning", m_package},
                                    QProcessEnvironment::systemEnvironment(), 400000);
    QVERIFY(lintian.finished);
    qInfo("%s", qPrintable(lintian.output));
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.output + lintian.errors));
    static const QRegularExpression errorOrWarning("^[EW]: ", QRegularExpression::MultilineOption);
    QVERIFY2(!lintian.output.contains(errorOrWarning), qPrintable(lintian.output));
}

void TestDebianPackage::programIsHardenedAndStripped() {
    QTemporaryDir tree;
    const ToolRun unpack =
        runTool(QStringLiteral(FENNIMAR_DPKG_DEB), {"-x", m_package, tree.path()});
    QVERIFY2(unpack.finished && unpack.exitCode == 0, qPrintable(unpack.errors));
    const QString program = tree.filePath("usr/bin/fennimar");
    const auto readelf = [&program](const QString& what) {
        return runTool(QStringLiteral(FENNIMAR_READELF), {"-W", what, program}).output;
    };
    // Stripped, without the compiler's .comment section.
    const QString sections = readelf("-S");
    QVERIFY2(sections.contains(" .text ") && !sections.contains(" .symtab ") &&
                 !sections.contains(" .comment "),
             qPrintable(sections));
    // Debian's flags: bound at load (bindnow), position-independent, the stack protector and
    // fortified library calls.
    const QString dynamic = readelf("-d");
    QVERIFY2(dynamic.contains("BIND_NOW") && dynamic.contains("PIE"), qPrintable(dynamic));
    const QString symbols = readelf("--dyn-syms");
    QVERIFY(symbols.contains("__stack_chk_fail@"));
    QVERIFY(symbols.contains(QRegularExpression(R"(__\w+_chk@)")));
}

void TestDebianPackage::dependsOnWhatTheProgramLoads() {
    // Every shared library the built program and its modules name comes from a package it
    // depends on, as dpkg-shlibdeps found them; and so does the report font, which no library
    // names.
    const QStringList depends = dependedPackages(field(m_control, "Depends"));
    QVERIFY2(depends.contains("fonts-liberation"), qPrintable(depends.join(", ")));
    QStringList files{FENNIMAR_PROGRAM};
    for (const QString& module : moduleNames()) {
        files << QStringLiteral(FENNIMAR_BUILD_MODULES "/fennimar_%1.so").arg(module);
    }
    static const QRegularExpression neededLibrary(R"(\(NEEDED\).*\[(.+)\])");
    int libraries = 0;
    for (const QString& elf : files) {
        const ToolRun needed = runTool(QStringLiteral(FENNIMAR_READELF), {"-d", elf});
        const ToolRun ldd = runTool(QStringLiteral(FENNIMAR_LDD), {elf});
        QVERIFY2(needed.exitCode == 0 && ldd.exitCode == 0, qPrintable(needed.errors + ldd.errors));
        for (const QRegularExpressionMatch& match : neededLibrary.globalMatch(needed.output)) {
            const QRegularExpression found(
                "^\\s*" + QRegularExpression::escape(match.captured(1)) + " => (/\\S+)",
                QRegularExpression::MultilineOption);
            const QString library = found.match(ldd.output).captured(1);
            QVERIFY2(!library.isEmpty(), qPrintable(match.captured(1) + " not loaded"));
            // dpkg knows some libraries by the name ldd found, others by the one their links
            // resolve to (the folders merged into /usr).
            const ToolRun owner = runTool(QStringLiteral(FENNIMAR_DPKG_QUERY),
                                          {"-S", library, QFileInfo(library).canonicalFilePath()});
            QVERIFY2(owner.finished && !owner.output.isEmpty(), qPrintable(owner.errors));
            const QString package = owner.output.section(':', 0, 0);
            QVERIFY2(depends.contains(package),
                     qPrintable(package + " (for " + library + ") is not in Depends"));
            ++libraries;
        }
    }
    QVERIFY(libraries >= 4);
}

void TestDebianPackage::contents_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    for (const InstalledFile& file : installedFiles()) {
        // Debian keeps manual pages compressed.
        const QString path =
            "./usr/" + file.path + (file.kind == InstalledFile::Manual ? ".gz" : "");
        QTest::newRow(qPrintable(path)) << path << (file.kind == InstalledFile::Program);
    }
    for (const char* document : {"copyright", "changelog.gz"}) {
        const QString path = QString("./usr/share/doc/fennimar/") + document;
        QTest::newRow(qPrintable(path)) << path << false;
    }
}

void TestDebianPackage::contents() {
    QFETCH(QString, path);
    QFETCH(bool, executable);
    QVERIFY2(m_modes.contains(path), qPrintable(m_modes.keys().join('\n')));
    QCOMPARE(m_modes.value(path), executable ? "-rwxr-xr-x" : "-rw-r--r--");
}

void TestDebianPackage::installsHere() {
    // apt works out what installing it would take, without installing it.
    // With --reinstall it is the same whether or not this version is installed already.
    const ToolRun apt =
        runTool(QStringLiteral(FENNIMAR_APT_GET),
                {"install", "--simulate", "--reinstall", "--no-install-recommends", m_package});
    QVERIFY2(apt.finished && apt.exitCode == 0, qPrintable(apt.output + apt.errors));
    QVERIFY2(apt.output.contains(QRegularExpression("^(Inst|Reinst) fennimar ",
                                                    QRegularExpression::MultilineOption)),
             qPrintable(apt.output));
}

QTEST_GUILESS_MAIN(TestDebianPackage)
#include "tst_debian_package.moc"
