#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tool_run.h"

// tools/setup for a user who cannot install: not root, and no sudo on the PATH. It must name what
// is missing and the one command that installs it, and neither try nor build.
class TestSetup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void namesWhatIsMissing_data();
    void namesWhatIsMissing();

private:
    QTemporaryDir m_folder;
};

void TestSetup::initTestCase() {
    QVERIFY(m_folder.isValid());
    // Readable by the unprivileged user the test runs it as.
    QVERIFY(QFile::setPermissions(
        m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                             QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    // A copy of tools/setup, which the unprivileged user can read wherever the sources lie.
    QVERIFY(QDir(m_folder.path()).mkdir("tools"));
    QVERIFY(QFile::copy(FENNIMAR_SOURCE_DIR "/tools/setup", m_folder.filePath("tools/setup")));
    // A PATH with what tools/setup needs to find out, and no sudo. The package database says
    // "fennimar-test-pending" is installed with its triggers still to run.
    QVERIFY(QDir(m_folder.path()).mkdir("bin"));
    for (const char* program : {"bash", "dirname", "sed", "tr", "grep", "id"}) {
        QVERIFY(QFile::link("/usr/bin/" + QString(program), m_folder.filePath("bin/") + program));
    }
    QFile query(m_folder.filePath("bin/dpkg-query"));
    QVERIFY(query.open(QIODevice::WriteOnly));
    query.write(
        "#!/bin/bash\n"
        "case \"${!#}\" in\n"
        "    fennimar-test-pending) echo -n 'install ok triggers-pending' ;;\n"
        "    fennimar-test-awaited) echo -n 'install ok triggers-awaited' ;;\n"
        "    *) exec " FENNIMAR_DPKG_QUERY
        " \"$@\" ;;\n"
        "esac\n");
    query.close();
    QVERIFY(query.setPermissions(query.permissions() | QFile::ExeOwner | QFile::ExeOther |
                                 QFile::ReadOther));
}

void TestSetup::namesWhatIsMissing_data() {
    QTest::addColumn<QString>("packages");  // the list's text
    QTest::addColumn<QString>("missing");
    QTest::newRow("one missing") << "dpkg  # installed\nfennimar-test-absent  # not\n"
                                 << "fennimar-test-absent";
    QTest::newRow("triggers pending or awaited count as installed")
        << "fennimar-test-pending fennimar-test-awaited\nfennimar-test-absent\n"
        << "fennimar-test-absent";
    QTest::newRow("two missing") << "fennimar-test-absent dpkg fennimar-test-gone\n"
                                 << "fennimar-test-absent fennimar-test-gone";
}

void TestSetup::namesWhatIsMissing() {
    QFETCH(QString, packages);
    QFETCH(QString, missing);
    const QString list = m_folder.filePath("packages");
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(packages.toUtf8());
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ReadOther));

    QProcessEnvironment environment;
    environment.insert("PATH", m_folder.filePath("bin"));
    environment.insert("FENNIMAR_PACKAGES", list);
    const QString setup = m_folder.filePath("tools/setup");
    // As root it runs as the unprivileged user nobody.
    const ToolRun run =
        geteuid() == 0 ? runTool(QStringLiteral(FENNIMAR_SETPRIV),
                                 {"--reuid=65534", "--regid=65534", "--clear-groups", "--", setup},
                                 environment)
                       : runTool(setup, {}, environment);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QString());
    QCOMPARE(
        run.errors.split('\n', Qt::SkipEmptyParts),
        QStringList({setup + ": these packages are missing: " + missing,
                     "Install them as root (this user cannot), then run " + setup + " again:",
                     "  apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends " +
                         missing}));
}

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
