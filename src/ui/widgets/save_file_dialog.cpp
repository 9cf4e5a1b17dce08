#include "ui/widgets/save_file_dialog.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>

#include "core/safe_file.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/file_dialog_columns.h"

namespace {

class SuffixFileDialog : public QFileDialog {
public:
    SuffixFileDialog(QWidget* parent, const QString& title, const QString& folder, QString suffix)
        : QFileDialog(parent, title, folder), m_suffix(std::move(suffix)) {}

protected:
    void accept() override {
        auto* typed = findChild<QLineEdit*>("fileNameEdit");
        const QStringList files = selectedFiles();
        if (typed != nullptr && !typed->text().isEmpty() && files.size() == 1) {
            const QFileInfo file(files.constFirst());
            if (!file.isDir() && file.suffix().compare(m_suffix, Qt::CaseInsensitive) != 0) {
                typed->setText(typed->text() + u'.' + m_suffix);
            }
        }
        QFileDialog::accept();
    }

private:
    QString m_suffix;
};

}  // namespace

QString reportSubject(const QWidget* workWindow) {
    if (workWindow == nullptr) {
        return QString();
    }
    if (const auto* tabs = workWindow->findChild<QTabWidget*>(); tabs != nullptr) {
        return tabs->tabText(tabs->currentIndex()).remove(u'&');
    }
    return workWindow->windowTitle();
}

QString proposedFileName(const QString& subject, const QString& suffix) {
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    return (subject.isEmpty() ? date : subject + u' ' + date) + u'.' + suffix;
}

QString askSavePath(QWidget* workWindow, const SavedFileKind& kind, const QString& proposedName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    SuffixFileDialog dialog(workWindow, kind.title, folder, kind.suffix);
    dialog.setObjectName(kind.dialogName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilter(kind.filter);
    dialog.setDefaultSuffix(kind.suffix);
    dialog.selectFile(proposedName);
    showFileColumns(dialog, workWindow);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

bool writeAndTell(QWidget* workWindow, const QString& path, QByteArrayView bytes) {
    FileWriteResult result;
    {
        BusyPointer busy;
        result = replaceFileWith(path, bytes);
    }
    const QString shownPath = QDir::toNativeSeparators(path);
    if (!result) {
        const QString reason = result.systemError.isEmpty()
                                   ? QStringLiteral("no file can have that name there")
                                   : result.systemError;
        showMessage(Message::ExportFailed, workWindow, {shownPath, reason});
        return false;
    }
    showMessage(Message::SavedAs, workWindow, {shownPath});
    return true;
}
