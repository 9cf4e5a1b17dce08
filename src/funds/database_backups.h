#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// How many backups of one database are kept; a further one removes the oldest.
inline constexpr int BackupsKept = 5;

// The folder in the user's data that holds the backups: one folder in it for each database.
QString backupsFolder();

// The folder that holds the backups of the database at `databasePath`: the database's file name
// and a tag of its full path, so that databases of one name in different folders keep apart.
QString backupFolderOf(const QString& databasePath);

// The backups of the database at `databasePath`, oldest first.
QStringList backupsOf(const QString& databasePath);

// Copies the file at `databasePath`, byte for byte as it is on the disk, into its backup folder
// under a name that tells `when` it was made (Savings-2027-01-03T101500.TQD), then removes the
// oldest beyond BackupsKept. Nothing to keep when there is no such file. Returns why no backup
// could be made, in plain words, or an empty text.
QString keepBackupOf(const QString& databasePath,
                     const QDateTime& when = QDateTime::currentDateTime());
