#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "../support/dialog_steps.h"
#include "../support/fund_fixtures.h"
#include "../support/manager_driver.h"
#include "../support/scratch_home.h"
#include "funds/tqd_file.h"
#include "state/recent_databases.h"
#include "ui/start/tq_start.h"

namespace {

// A database of one fund and `records` purchases at `path`.
void writeDatabase(const QString& path, int records) {
    FundDatabase database = onePurchaseFund(records);
    QVERIFY(writeTqdFile(path, database));
}

// The paths a shown menu lists, in its order.
QStringList pathsIn(const QMenu* menu) {
    QStringList paths;
    for (const QAction* entry : menu->actions()) {
        paths << entry->text().section("  ", 1).replace("&&", "&");
    }
    return paths;
}

}  // namespace

// The databases opened or saved lately, kept in settings of the test's own, and where they
// reopen: the start menu and the open dialog.
class TestRecentDatabases : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void listFollowsOpensAndSaves();
    void startMenuOpensTheManagerOnOne();
    void openDialogOpensOne();

private:
    QString path(const QString& fileName) const { return m_driver->path(fileName); }

    // Before the first settings are read: QSettings keeps the folder it found first.
    ScratchHome m_home;
    std::unique_ptr<ManagerDriver> m_driver;
};

void TestRecentDatabases::init() {
    QSettings().clear();
    m_driver = std::make_unique<ManagerDriver>();
    for (const char* name : {"A.TQD", "B.TQD", "C & D.TQD"}) {
        writeDatabase(path(name), 2);
    }
}

void TestRecentDatabases::cleanup() {
    m_driver.reset();
}

void TestRecentDatabases::listFollowsOpensAndSaves() {
    QVERIFY(m_driver->open());
    QCOMPARE(recentDatabases(), QStringList());
    m_driver->openThroughDialog("A.TQD");
    m_driver->openThroughDialog("B.TQD");
    {
        DialogScript script({typeFileName("Saved")});
        m_driver->clickTab(1);
        QCOMPARE(script.seen, QStringList{"CMDialog1"});
    }
    QCOMPARE(recentDatabases(), (QStringList{path("Saved.TQD"), path("B.TQD"), path("A.TQD")}));
    // Opened again it comes first, once.
    m_driver->openThroughDialog("A.TQD");
    QCOMPARE(recentDatabases(), (QStringList{path("A.TQD"), path("Saved.TQD"), path("B.TQD")}));
    // A file not there any more drops out.
    QVERIFY(QFile::remove(path("Saved.TQD")));
    QCOMPARE(recentDatabases(), (QStringList{path("A.TQD"), path("B.TQD")}));
    // A file that could not be read is not put in.
    QFile bad(path("Bad.TQD"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a database");
    bad.close();
    {
        DialogScript script({typeFileName("Bad.TQD")});
        m_driver->clickTab(0);
    }
    QCOMPARE(recentDatabases(), (QStringList{path("A.TQD"), path("B.TQD")}));
    // The list holds a handful.
    for (int i = 1; i <= RecentDatabasesKept + 2; ++i) {
        const QString name = QStringLiteral("Many%1.TQD").arg(i);
        writeDatabase(path(name), 1);
        m_driver->openThroughDialog(name);
    }
    const QStringList recent = recentDatabases();
    QCOMPARE(recent.size(), RecentDatabasesKept);
    QCOMPARE(recent.first(), path(QStringLiteral("Many%1.TQD").arg(RecentDatabasesKept + 2)));
}

void TestRecentDatabases::startMenuOpensTheManagerOnOne() {
    noteRecentDatabase(path("A.TQD"));
    noteRecentDatabase(path("C & D.TQD"));
    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    auto* recent = menu.findChild<QMenu*>("RecentMenu");
    QVERIFY(recent);
    QCOMPARE(recent->menuAction()->text(), "&Recent databases");
    auto* bar = menu.findChild<QMenuBar*>();
    QCOMPARE(bar->actions().indexOf(recent->menuAction()), 1);  // beside "Settings"

    // By keys, as a user would: the menu's access key, then the number of the entry.
    QTest::keyClick(&menu, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(recent->isVisible());
    QCOMPARE(pathsIn(recent), (QStringList{path("C & D.TQD"), path("A.TQD")}));
    QTest::keyClick(recent, Qt::Key_2);
    QPointer<QWidget> manager = visibleWindow("TqManagement");
    QVERIFY(manager);
    QVERIFY(!menu.isVisible());
    QCOMPARE(fundDatabase().recordCount(), 2);
    QCOMPARE(control<QLabel>(manager, "EDbaseName")->text(), "Database: A.TQD");
    manager->close();
    QTRY_VERIFY(manager.isNull());
}

void TestRecentDatabases::openDialogOpensOne() {
    QVERIFY(m_driver->open());
    noteRecentDatabase(path("A.TQD"));
    noteRecentDatabase(path("C & D.TQD"));
    // Opened from elsewhere, so that the dialog starts in another folder.
    QTemporaryDir elsewhere;
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    QStringList listed;
    DialogScript script({[&](QWidget* dialog) {
        auto* button = control<QPushButton>(dialog, "RecentDatabases");
        auto* recent = button->findChild<QMenu*>("RecentMenu");
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The button's menu holds the dialog until it closes: it is answered while it is shown.
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (recent->isVisible()) {
                watcher.stop();
                listed = pathsIn(recent);
                QTest::keyClick(recent, Qt::Key_1);
            }
        });
        watcher.start();
        // Reached by Tab like the dialog's other buttons, and pressed with the space bar.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_VERIFY(!dialog->isVisible());
    }});
    m_driver->clickTab(0);
    QCOMPARE(script.seen, QStringList{"CMDialog1"});
    QCOMPARE(listed, (QStringList{path("C & D.TQD"), path("A.TQD")}));
    QCOMPARE(m_driver->control<QLabel>("EDbaseName")->text(), "Database: C & D.TQD");
    QCOMPARE(fundDatabase().recordCount(), 2);
}

QTEST_MAIN(TestRecentDatabases)
#include "tst_recent_databases.moc"
