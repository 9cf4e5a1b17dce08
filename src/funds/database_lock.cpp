#include "funds/database_lock.h"

#include <QFileInfo>
#include <QLockFile>

#include "core/full_path.h"

DatabaseLock::DatabaseLock() = default;
DatabaseLock::~DatabaseLock() = default;

QString DatabaseLock::lockFileOf(const QString& path) {
    // One file by two ways to it has one lock.
    const QFileInfo database(fullPathOf(path));
    return database.absolutePath() + QStringLiteral("/.") + database.fileName() +
           QStringLiteral(".lock");
}

std::optional<LockHolder> DatabaseLock::take(const QString& path) {
    const QString lockFile = lockFileOf(path);
    if (m_lock && m_lock->fileName() == lockFile && m_lock->isLocked()) {
        return std::nullopt;
    }
    m_lock = std::make_unique<QLockFile>(lockFile);
    // Held as long as the file is open: only a holder no longer running makes it stale, never
    // its age.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock() || m_lock->error() != QLockFile::LockFailedError) {
        return std::nullopt;
    }
    LockHolder holder;
    QString program;
    m_lock->getLockInfo(&holder.process, &holder.host, &program);
    return holder;
}
