#include "state/recent_databases.h"

#include <QFileInfo>
#include <QSettings>

#include "core/full_path.h"

namespace {
const QString Key = QStringLiteral("RecentDatabases");

QStringList existingOf(const QStringList& paths) {
    QStringList existing;
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile() && !existing.contains(path)) {
            existing << path;
        }
    }
    return existing;
}
}  // namespace

QStringList recentDatabases() {
    return existingOf(QSettings().value(Key).toStringList()).mid(0, RecentDatabasesKept);
}

void noteRecentDatabase(const QString& path) {
    QSettings settings;
    // One file by two ways to it is one entry.
    const QStringList list =
        existingOf(QStringList{fullPathOf(path)} + settings.value(Key).toStringList());
    settings.setValue(Key, list.mid(0, RecentDatabasesKept));
}
