#include "ui/widgets/save_file_dialog.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include "core/safe_file.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"

namespace {

void widenForColumns(QFileDialog& dialog);

class SuffixFileDialog : public QFileDialog {
public:
    SuffixFileDialog(QWidget* parent, const QString& title, const QString& folder, QString suffix)
        : QFileDialog(parent, title, folder), m_suffix(std::move(suffix)) {}

protected:
    void showEvent(QShowEvent* event) override {
        QFileDialog::showEvent(event);
        // Once it is laid out at its first size.
        QTimer::singleShot(0, this, [this] { widenForColumns(*this); });
    }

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

void sizeColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (view == nullptr) {
        return;
    }
    // Name, size, type and date modified, each wide enough for what it usually shows: the type
    // column for the program's own "Fennimar investment database".
    const QFontMetrics metrics(view->font());
    const int padding = metrics.horizontalAdvance(QStringLiteral("MM"));
    const QStringList widest = {
        QString(36, u'n'), QStringLiteral("1,023.99 KiB"),
        QStringLiteral("Fennimar investment database"),
        QLocale::system().toString(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)),
                                   QLocale::ShortFormat)};
    QHeaderView* header = view->header();
    for (int column = 0; column < std::min(header->count(), int(widest.size())); ++column) {
        header->resizeSection(column,
                              std::max(header->sectionSizeHint(column),
                                       metrics.horizontalAdvance(widest[column]) + padding));
    }
}

// Widens the dialog, once it is laid out, until the view shows every column whole.
void widenForColumns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (view == nullptr) {
        return;
    }
    const QHeaderView* header = view->header();
    const int needed = header->length() + view->verticalScrollBar()->sizeHint().width();
    const int missing = needed - view->viewport()->width();
    const QRect room = dialog.screen()->availableGeometry();
    if (missing > 0) {
        dialog.resize(std::min(dialog.width() + missing, room.width()), dialog.height());
    }
    if (dialog.height() < room.height() / 2) {
        dialog.resize(dialog.width(), room.height() / 2);
    }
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
    sizeColumns(dialog);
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
