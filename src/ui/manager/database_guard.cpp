#include "ui/manager/database_guard.h"

#include <QFileInfo>

#include "funds/database_backups.h"
#include "state/program_state.h"
#include "state/recent_databases.h"
#include "ui/widgets/dialogs.h"

namespace {
// Yes gives up the only copy of the file replaced, so only a plain Yes does.
bool answeredYes(Question question, const QStringList& details, QWidget* window) {
    programState().dialogs.questionDetails = details;
    return askYesNo(question, window, AllYesNo::Preset::No) == Answer::Yes;
}
}  // namespace

void DatabaseGuard::opened(const QString& path) {
    noteRecentDatabase(path);
}

bool DatabaseGuard::maySave(const QString& path, QWidget* window) {
    const QString refusal = keepBackupOf(path);
    return refusal.isEmpty() ||
           answeredYes(Question::SaveWithoutBackup, {QFileInfo(path).fileName(), refusal}, window);
}

void DatabaseGuard::saved(const QString& path) {
    noteRecentDatabase(path);
}
