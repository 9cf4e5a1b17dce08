#pragma once

#include <QByteArrayView>
#include <QString>

#include "funds/database_lock.h"
#include "funds/file_version.h"

class FundDatabase;
class QWidget;

// What the manager does around its reads and saves of a database file so that no save costs
// records: a backup of each file a save replaces, a word when another running copy of the
// program has the file open, and a question before replacing a file changed on the disk since
// it was read or saved here. The files read and saved go in the recent list.
class DatabaseGuard {
public:
    // After `bytes` were read from the file at `path` into the manager.
    void opened(const QString& path, QByteArrayView bytes, QWidget* window);

    // Before a save replaces the file at `path`: asks whether to replace it if it was changed on
    // the disk, then keeps a backup of it, or asks whether to save all the same when none can be
    // made. True when the save may go ahead.
    bool maySave(const QString& path, QWidget* window);

    // After the manager saved `database` to `path`.
    void saved(const QString& path, const FundDatabase& database, QWidget* window);

private:
    // Takes the lock of the file at `path`, telling the user when another copy holds it.
    void lock(const QString& path, QWidget* window);

    DatabaseLock m_lock;
    QString m_lockedPath;  // the file whose lock was last asked for
    FileVersion m_version;
};
