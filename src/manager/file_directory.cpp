#include "manager/file_directory.h"

#include <QFileDialog>

#include "state/program_state.h"

namespace {
constexpr int OpenRequested = 1;
constexpr int Cancelled = 9;
}  // namespace

void FileDirectory(QWidget* parent, const QString& folder) {
    ManagerState& manager = programState().manager;
    const bool opening = manager.fileDialogMode == OpenRequested;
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
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix("TQD");
    }
    dialog.selectFile(manager.chosenPath);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        manager.fileDialogMode = Cancelled;
        manager.chosenPath.clear();
        return;
    }
    manager.chosenPath = dialog.selectedFiles().constFirst();
}
