#include "ui/start/desktop_identity.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>

#include "core/program_folder.h"

namespace {

const QString AppId = QStringLiteral(FENNIMAR_APP_ID);
// The sizes the build renders and installs.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The PNG files of `pathOfSize` that are there, read by Qt's own PNG reader. Left to find the
// reader itself, or given a file that is not there, Qt loads every image plugin, the SVG one
// among them.
template <typename PathOfSize>
QIcon pngSizes(PathOfSize pathOfSize) {
    QIcon icon;
    for (int size : IconSizes) {
        const QString path = pathOfSize(size);
        if (!QFileInfo::exists(path)) {
            continue;
        }
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage png = reader.read();
        if (!png.isNull()) {
            icon.addPixmap(QPixmap::fromImage(png));
        }
    }
    return icon;
}

}  // namespace

void nameProgram() {
    QCoreApplication::setOrganizationName("Fennimar");
    QCoreApplication::setApplicationName("Fennimar");
}

void presentToDesktop() {
    QGuiApplication::setDesktopFileName(AppId);
    // Read once the event loop runs, after the first window is on its way: decoding every size
    // would otherwise hold up the window the user waits for.
    QTimer::singleShot(0, qApp, [] { QGuiApplication::setWindowIcon(programIcon()); });
}

QIcon programIcon() {
    // The installation's share folder lies above the program's data folder.
    QStringList dataFolders{QDir::cleanPath(programFolder() + "/..")};
    dataFolders += QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& folder : dataFolders) {
        const QIcon installed = pngSizes([&folder](int size) {
            return QString("%1/icons/hicolor/%2x%2/apps/%3.png").arg(folder).arg(size).arg(AppId);
        });
        if (!installed.isNull()) {
            return installed;
        }
    }
    return pngSizes([](int size) { return QString(":/icon/%1/%2.png").arg(size).arg(AppId); });
}
