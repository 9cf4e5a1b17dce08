#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "build_install.h"

namespace {

const QString MimeType = QStringLiteral("application/x-fennimar-tqd");
const QString DesktopEntry = QStringLiteral(FENNIMAR_APP_ID ".desktop");

QString textOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll())
                                                            : QString();
}

bool hasLine(const QString& text, const QString& line) {
    return text.split('\n').contains(line);
}

// Every file under `folder`, relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(it.next().mid(folder.size() + 1));
    }
    return files;
}

}  // namespace

// Installs the build straight into a prefix of its own, as a user does into ~/.local (no
// staging folder, no package), then takes it out again with the uninstall target.
class TestUserInstall : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void databasesKnowTheTypeAndTheProgram();
    void desktopEntryStartsTheProgramWithoutPath();
    void uninstallLeavesNothing();

private:
    QString share(const QString& path) const { return m_prefix.path() + "/share/" + path; }
    QTemporaryDir m_prefix;
};

void TestUserInstall::initTestCase() {
    QVERIFY(m_prefix.isValid());
    const ToolRun install = installBuild(m_prefix.path());
    QVERIFY2(install.finished && install.exitCode == 0,
             qPrintable(install.output + install.errors));
}

void TestUserInstall::databasesKnowTheTypeAndTheProgram() {
    // The MIME database of the prefix maps the one glob to the type and names its icon, and the
    // desktop entries' cache offers the program for it.
    QVERIFY(QFile::exists(share("mime/mime.cache")));
    QVERIFY2(hasLine(textOf(share("mime/globs2")), "50:" + MimeType + ":*.tqd"),
             qPrintable(textOf(share("mime/globs2"))));
    QVERIFY(hasLine(textOf(share("mime/icons")), MimeType + ":application-x-fennimar-tqd"));
    const QString cache = textOf(share("applications/mimeinfo.cache"));
    QVERIFY2(hasLine(cache, MimeType + '=' + DesktopEntry + ';'), qPrintable(cache));
}

void TestUserInstall::desktopEntryStartsTheProgramWithoutPath() {
    const QString entry = textOf(share("applications/" + DesktopEntry));
    const QString program = m_prefix.path() + "/bin/fennimar";
    QVERIFY2(hasLine(entry, "Exec=\"" + program + "\" %f"), qPrintable(entry));
    // As a desktop starts it: by that path, with a PATH that does not lead there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", "/usr/bin:/bin");
    const ToolRun version = runTool(program, {"--version"}, environment, 30000);
    QVERIFY2(version.finished && version.exitCode == 0, qPrintable(version.errors));
    QCOMPARE(version.output, "Fennimar " FENNIMAR_VERSION "\n");
}

void TestUserInstall::uninstallLeavesNothing() {
    QVERIFY(filesUnder(m_prefix.path()).size() > 20);
    // Installing elsewhere in between, as the other installation test does, changes nothing.
    QTemporaryDir staging;
    const ToolRun staged = installBuild("/usr", staging.path());
    QVERIFY2(staged.finished && staged.exitCode == 0, qPrintable(staged.errors));

    // Only this prefix: a developer's own installation elsewhere stays.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("UNINSTALL_PREFIX", m_prefix.path());
    const ToolRun uninstall =
        runTool(QStringLiteral(FENNIMAR_CMAKE),
                {"--build", FENNIMAR_BUILD_DIR, "--target", "uninstall"}, environment);
    QVERIFY2(uninstall.finished && uninstall.exitCode == 0,
             qPrintable(uninstall.output + uninstall.errors));
    QCOMPARE(filesUnder(m_prefix.path()), QStringList());
    QVERIFY(!filesUnder(staging.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestUserInstall)
#include "tst_user_install.moc"
