#include "manager/file_directory.h"

#include <QFileDialog>

#include "state/program_state.h"

void FileDirectory(QWidget* parent, const QString& folder) {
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
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix("TQD");
    }
    dialog.selectFile(manager.chosenPath);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        manager.fileDialogMode = FileDialogMode::Cancelled;
        manager.chosenPath.clear();
        return;
    }
    manager.chosenPath = dialog.selectedFiles().constFirst();
}
