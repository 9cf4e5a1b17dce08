#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "../support/manager_driver.h"
#include "../support/workspace_driver.h"
#include "ui/start/desktop_identity.h"
#include "ui/start/tq_start.h"

namespace {

const QString AppId = QStringLiteral(FENNIMAR_APP_ID);

// A key of the desktop entry as it is kept in the sources.
QString desktopEntryValue(const QString& key) {
    QFile file(QStringLiteral(DESKTOP_ENTRY));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return QString();
    }
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith(key + '=')) {
            return line.mid(key.size() + 1);
        }
    }
    return QString();
}

// The program's own libraries and plugins loaded into this process, by file name.
QString loadedFiles() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

}  // namespace

// The desktop knows the program's windows: each carries its icon, and they belong to its desktop
// entry, whose StartupWMClass is the class X11 windows carry (the application name).
class TestDesktopIdentity : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void builtInIconWhereNoneIsInstalled();
    // Before anything else loads image plugins.
    void everyWindowCarriesTheIcon();
    void installedIconComesFirst();
    void desktopEntryMatchesTheWindows();

private:
    QTemporaryDir m_data;  // the desktop's data folders
};

void TestDesktopIdentity::initTestCase() {
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.filePath("home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data.filePath("system")));
    WorkspaceDriver::useTestSettings();
}

void TestDesktopIdentity::builtInIconWhereNoneIsInstalled() {
    const QIcon icon = programIcon();
    QCOMPARE(icon.availableSizes().size(), 8);
    for (const QSize& size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        // The tile's teal, not a blank square.
        QVERIFY(image.pixelColor(size.width() / 2, size.height() - 2).alpha() > 0 ||
                image.pixelColor(size.width() / 2, size.height() / 2).alpha() > 0);
    }
}

void TestDesktopIdentity::installedIconComesFirst() {
    // One size installed in the hicolor theme of a data folder: that one, only.
    const QString folder = m_data.filePath("system/icons/hicolor/32x32/apps");
    QVERIFY(QDir().mkpath(folder));
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(folder + '/' + AppId + ".png"));
    const QIcon icon = programIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(icon.pixmap(32).toImage().pixelColor(16, 16), QColor(Qt::red));
    QVERIFY(QDir(m_data.filePath("system")).removeRecursively());
}

void TestDesktopIdentity::everyWindowCarriesTheIcon() {
    presentToDesktop();
    QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
    // Finding and reading the icon, every size as an X11 window manager is handed them, loads
    // neither Qt's SVG icon engine nor its SVG image plugin.
    const QIcon icon = QGuiApplication::windowIcon();
    for (const QSize& size : icon.availableSizes()) {
        QVERIFY(!icon.pixmap(size).isNull());
    }
    const QString loaded = loadedFiles();
    QVERIFY(loaded.contains("libQt6Gui"));
    QVERIFY2(!loaded.contains("libqsvgicon") && !loaded.contains("imageformats/libqsvg"),
             "the SVG plugins were loaded");

    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    WorkspaceDriver workspace;
    QVERIFY(workspace.open());
    ManagerDriver manager;
    QVERIFY(manager.open());
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        ++windows;
        QVERIFY2(!window->windowIcon().isNull(), qPrintable(window->objectName()));
        QCOMPARE(window->windowIcon().availableSizes(), icon.availableSizes());
    }
    QVERIFY(windows >= 3);
}

void TestDesktopIdentity::desktopEntryMatchesTheWindows() {
    nameProgram();
    presentToDesktop();
    QCOMPARE(QGuiApplication::desktopFileName(), AppId);
    QCOMPARE(desktopEntryValue("StartupWMClass"), QCoreApplication::applicationName());
    QCOMPARE(desktopEntryValue("Icon"), AppId);
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktop_identity.moc"
