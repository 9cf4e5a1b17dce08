#include "core/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString programFolder(const QString& executableFolder, const QString& dataFromExecutable) {
    const QString installedData =
        QDir::cleanPath(QDir(executableFolder).filePath(dataFromExecutable));
    return QFileInfo(installedData).isDir() ? installedData : executableFolder;
}

QString programFolder() {
    return programFolder(QCoreApplication::applicationDirPath(),
                         QStringLiteral(FENNIMAR_DATA_FROM_EXECUTABLE));
}

QString moduleFolder(const QString& executableFolder, const QString& modulesFromExecutable,
                     const QString& buildModules) {
    const QString installed =
        QDir::cleanPath(QDir(executableFolder).filePath(modulesFromExecutable));
    return QFileInfo(installed).isDir() ? installed : buildModules;
}

QString moduleFolder() {
    return moduleFolder(QCoreApplication::applicationDirPath(),
                        QStringLiteral(FENNIMAR_MODULES_FROM_EXECUTABLE),
                        QStringLiteral(FENNIMAR_BUILD_MODULES));
}
