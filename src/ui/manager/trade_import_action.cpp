#include "ui/manager/trade_import_action.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "funds/csv_reader.h"
#include "funds/fund_database.h"
#include "ui/manager/trade_import_dialog.h"
#include "ui/widgets/busy_pointer.h"

namespace {

QString chooseTradesFile(QWidget* window) {
    // The folder of the last file imported, while it is there.
    static QString folder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    QFileDialog dialog(window, "Import trades from CSV", folder);
    dialog.setObjectName("ImportCsvFile");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({"CSV files (*.csv *.txt)", "All files (*)"});
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    const QString path = dialog.selectedFiles().constFirst();
    folder = QFileInfo(path).absolutePath();
    return path;
}

void importTrades(QWidget* window, const std::function<void()>& imported) {
    const QString path = chooseTradesFile(window);
    if (path.isEmpty()) {
        return;
    }
    QString text;
    {
        BusyPointer busy;
        if (const QString failure = readCsvFile(path, text); !failure.isEmpty()) {
            QMessageBox box(
                QMessageBox::Warning, "Import trades from CSV",
                QStringLiteral("Cannot read %1: %2.").arg(QDir::toNativeSeparators(path), failure),
                QMessageBox::Ok, window);
            box.setObjectName("ImportCsvNotRead");
            box.exec();
            return;
        }
    }
    FundDatabase& database = fundDatabase();
    TradeImportDialog preview(QFileInfo(path).fileName(), text, database, window);
    if (preview.exec() == QDialog::Accepted && preview.import().canStore()) {
        database = preview.import().result;
        imported();
    }
}

}  // namespace

void addTradeImport(QWidget* window, QComboBox* fundList, QPlainTextEdit* records,
                    std::function<void()> imported) {
    auto* action = new QAction(QStringLiteral("Import trades from CSV\u2026"), window);
    action->setObjectName("ImportTradesAction");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window,
                     [window, imported] { importTrades(window, imported); });

    // The list's edit part takes the clicks; it is read-only, so its own menu has nothing to offer.
    for (QWidget* part :
         {static_cast<QWidget*>(fundList), static_cast<QWidget*>(fundList->lineEdit())}) {
        if (part != nullptr) {
            part->setContextMenuPolicy(Qt::ActionsContextMenu);
            part->addAction(action);
        }
    }
    records->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(records, &QWidget::customContextMenuRequested, records,
                     [records, action](const QPoint& at) {
                         QMenu* menu = records->createStandardContextMenu(at);
                         menu->setObjectName("EResultsMenu");
                         menu->addSeparator();
                         menu->addAction(action);
                         menu->exec(records->viewport()->mapToGlobal(at));
                         delete menu;
                     });
}
