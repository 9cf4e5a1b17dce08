#include "ui/widgets/save_file_dialog.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeView>

#include "core/safe_file.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"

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

// The detail view's columns side by side with the folder list beside them, as far as the screen
// allows.
void showAllColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (view == nullptr) {
        return;
    }
    const QFontMetrics metrics(view->font());
    QHeaderView* header = view->header();
    header->resizeSection(0, metrics.horizontalAdvance(QString(36, u'n')));
    for (int column = 1; column < header->count(); ++column) {
        header->resizeSection(column, std::max(header->sectionSizeHint(column),
                                               metrics.horizontalAdvance(QString(14, u'n'))));
    }
    int columns = 0;
    for (int column = 0; column < header->count(); ++column) {
        columns += header->sectionSize(column);
    }
    const QSize hint = dialog.sizeHint();
    const int width = hint.width() - view->sizeHint().width() + columns +
                      view->verticalScrollBar()->sizeHint().width() + 4 * view->frameWidth();
    const QRect room = dialog.screen()->availableGeometry();
    dialog.resize(std::min(std::max(width, hint.width()), room.width()),
                  std::min(std::max(hint.height(), room.height() / 2), room.height()));
}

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
    showAllColumns(dialog);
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
