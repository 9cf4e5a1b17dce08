#include "ui/widgets/file_dialog_columns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace {
// What the file list shows as the type of a database once the program is installed, the longest
// type it shows ("plain text document" before).
const QString ProgramFileType = QStringLiteral("Fennimar investment database");
}  // namespace

void showFileColumns(QFileDialog& dialog, const QWidget* parent) {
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
