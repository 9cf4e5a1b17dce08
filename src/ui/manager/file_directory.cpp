#include "ui/manager/file_directory.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <new>

#include "funds/database_backups.h"
#include "state/program_state.h"
#include "ui/manager/recent_databases_row.h"
#include "ui/widgets/character_filter.h"
#include "ui/widgets/modal_close_guard.h"

namespace {
// What the file list shows as the type of a database once the program is installed, the longest
// type it shows ("plain text document" before).
const QString ProgramFileType = QStringLiteral("Fennimar investment database");

// Large enough that the file list shows its name, size, type and date columns in full, side by
// side, within the screen.
void showColumns(QFileDialog& dialog, const QWidget* parent) {
    const QFontMetrics metrics(dialog.font());
    const int character = metrics.averageCharWidth();
    auto columnFor = [&](const QString& header, const QString& longest) {
        return std::max(metrics.horizontalAdvance(header), metrics.horizontalAdvance(longest)) +
               4 * character;  // the section's padding and sort arrow
    };
    const QString lastMinuteOfYear = QLocale::system().toString(
        QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    const int details[] = {columnFor(QFileDialog::tr("Size"), "1,023.9 KiB"),
                           columnFor(QFileDialog::tr("Type"), ProgramFileType),
                           columnFor(QFileDialog::tr("Date Modified"), lastMinuteOfYear)};
    const int detailsWidth = details[0] + details[1] + details[2];
    // Beside the list: the folder bar and the margins.
    const int besideList = 24 * character;
    const QScreen* screen = parent != nullptr ? parent->screen() : dialog.screen();
    const QSize room = screen->availableGeometry().size() * 9 / 10;
    const QSize size =
        QSize(besideList + 40 * character + detailsWidth, 28 * metrics.height()).boundedTo(room);
    dialog.resize(size);
    // On a small screen the names give up room first.
    const int nameWidth = std::max(16 * character, size.width() - besideList - detailsWidth);
    if (auto* list = dialog.findChild<QTreeView*>("treeView")) {
        list->header()->resizeSection(0, nameWidth);
        for (int section = 1; section <= 3; ++section) {
            list->header()->resizeSection(section, details[section - 1]);
        }
    }
}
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
    showColumns(dialog, parent);

    const WindowHold hold(parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        manager.fileDialogMode = FileDialogMode::Cancelled;
        manager.chosenPath.clear();
        return;
    }
    manager.chosenPath = dialog.selectedFiles().constFirst();
}
