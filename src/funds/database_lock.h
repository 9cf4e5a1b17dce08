#pragma once

#include <QString>
#include <memory>
#include <optional>

class QLockFile;

// Another running copy of the program that has a database open.
struct LockHolder {
    qint64 process = 0;
    QString host;
};

// Marks a database file as open in this copy of the program while it lives, by a lock file
// beside it (.Savings.TQD.lock). A lock left by a copy that was killed, or by a system since
// restarted, is taken over; a copy running on another computer keeps its lock until it ends.
class DatabaseLock {
public:
    DatabaseLock();
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Lets go of the lock held and takes that of the file at `path`. Returns the copy that holds
    // it when another running copy does. A folder where no lock can be made (read-only) is left
    // without one: no copy can save there either.
    std::optional<LockHolder> take(const QString& path);

    // The name of the lock file of the database at `path`.
    static QString lockFileOf(const QString& path);

private:
    std::unique_ptr<QLockFile> m_lock;
};
