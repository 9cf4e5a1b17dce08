#include "ui/manager/database_guard.h"

#include <QFileInfo>

#include "core/full_path.h"
#include "funds/database_backups.h"
#include "funds/tqd_format.h"
#include "state/program_state.h"
#include "state/recent_databases.h"
#include "ui/widgets/dialogs.h"

namespace {
// Yes gives up a version of the file on the disk, so only a plain Yes does.
bool answeredYes(Question question, const QStringList& details, QWidget* window) {
    programState().dialogs.questionDetails = details;
    return askYesNo(question, window, AllYesNo::Preset::No) == Answer::Yes;
}
}  // namespace

void DatabaseGuard::opened(const QString& path, QByteArrayView bytes, QWidget* window) {
    m_version.remember(path, bytes);
    lock(path, window);
    noteRecentDatabase(path);
}

bool DatabaseGuard::maySave(const QString& path, QWidget* window) {
    const QString name = QFileInfo(path).fileName();
    if (m_version.changedOnDisk(path) &&
        !answeredYes(Question::ReplaceChangedFile, {name}, window)) {
        return false;
    }
    // The backup keeps the version on the disk, another copy's as well.
    const QString refusal = keepBackupOf(path);
    return refusal.isEmpty() || answeredYes(Question::SaveWithoutBackup, {name, refusal}, window);
}

void DatabaseGuard::saved(const QString& path, const FundDatabase& database, QWidget* window) {
    m_version.remember(path, tqdBytes(database));
    // Told once about the file it opened; a save under another name may meet another copy.
    if (fullPathOf(path) != m_lockedPath) {
        lock(path, window);
    }
    noteRecentDatabase(path);
}

void DatabaseGuard::lock(const QString& path, QWidget* window) {
    m_lockedPath = fullPathOf(path);
    if (const std::optional<LockHolder> holder = m_lock.take(path)) {
        showMessage(Message::OpenElsewhere, window,
                    {QFileInfo(path).fileName(), QString::number(holder->process),
                     holder->host.isEmpty() ? QStringLiteral("this computer") : holder->host});
    }
}
