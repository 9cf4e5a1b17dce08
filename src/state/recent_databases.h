#pragma once

#include <QString>
#include <QStringList>

// How many databases the recent list holds.
inline constexpr int RecentDatabasesKept = 6;

// The database files last opened or saved, as kept in the user's settings: full paths, the most
// recent first, those no longer there left out.
QStringList recentDatabases();

// Puts the database file at `path` first in the recent list. The list is a comfort: settings
// that cannot be written leave it as it was, without a word.
void noteRecentDatabase(const QString& path);
