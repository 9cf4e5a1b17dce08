#include "ui/manager/file_directory.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>
#include <cstdlib>
#include <new>

#include "funds/database_backups.h"
#include "state/program_state.h"
#include "ui/manager/recent_databases_row.h"
#include "ui/widgets/character_filter.h"
#include "ui/widgets/file_dialog_columns.h"
#include "ui/widgets/modal_close_guard.h"

namespace {
// The dialog lists the folder in a thread of its own and reads the desktop's file types, inside
// Qt, where running out of memory ends the program instead of being told. So it opens only with
// room for that, and is told as any action that ran out of memory otherwise.
void requireRoomForTheDialog() {
    constexpr std::size_t DialogBytes = 16 * 1024 * 1024;
    void* room = std::malloc(DialogBytes);
    if (room == nullptr) {
        throw std::bad_alloc();
    }
    std::free(room);
}

}  // namespace

void FileDirectory(QWidget* parent, const QString& folder) {
    requireRoomForTheDialog();
    ManagerState& manager = programState().manager;
    const bool opening = manager.fileDialogMode == FileDialogMode::Open;
    // Qt's own dialog, so that it looks the same everywhere and can be driven by keys.
    QFileDialog dialog(parent, opening ? "Open file" : "Save file", folder);
    dialog.setObjectName("CMDialog1");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter("Investment Manager Database (*.TQD)");
    // Files copied from other systems often carry a lower-case .tqd.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (opening) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        addRecentDatabasesRow(dialog);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix("TQD");
    }
    // The dialog reads a double quote as the start of a list of names, so a/b"c.TQD would be
    // saved as c.TQD in the folder it shows; quotes are left out as they are typed instead.
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit")) {
        name->setValidator(new CharacterFilter(name));
    }
    if (QFileInfo(backupsFolder()).isDir()) {
        // A backup opens like any database, so its folder is at hand beside the others.
        dialog.setSidebarUrls(dialog.sidebarUrls() << QUrl::fromLocalFile(backupsFolder()));
    }
    dialog.selectFile(manager.chosenPath);
    showFileColumns(dialog, parent);

    const WindowHold hold(parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        manager.fileDialogMode = FileDialogMode::Cancelled;
        manager.chosenPath.clear();
        return;
    }
    manager.chosenPath = dialog.selectedFiles().constFirst();
}
