#include "funds/file_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
bool sameFolder(const QString& one, const QString& other) {
    return QFileInfo(one).canonicalFilePath() == QFileInfo(other).canonicalFilePath();
}
}  // namespace

QString saveFolder(const QString& lastUsedFolder, const QString& programFolder) {
    const QFileInfo lastUsed(lastUsedFolder);
    if (!lastUsedFolder.isEmpty() && lastUsed.isDir() && lastUsed.isWritable() &&
        !sameFolder(lastUsedFolder, programFolder)) {
        return lastUsed.absoluteFilePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
