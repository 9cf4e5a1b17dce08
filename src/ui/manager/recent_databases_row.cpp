#include "ui/manager/recent_databases_row.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>

#include "state/recent_databases.h"
#include "ui/widgets/recent_databases_menu.h"

void addRecentDatabasesRow(QFileDialog& dialog) {
    const QStringList recent = recentDatabases();
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (recent.isEmpty() || grid == nullptr) {
        return;
    }
    auto* button = new QPushButton("Recent &databases", &dialog);
    button->setObjectName("RecentDatabases");
    // Enter in the name box opens the file typed there, not this list.
    button->setAutoDefault(false);
    auto* menu = new QMenu(button);
    menu->setObjectName("RecentMenu");
    listRecentDatabasesIn(menu, [&dialog](const QString& path) {
        dialog.selectFile(path);
        // The dialog's own acceptance, which checks that the file is there.
        static_cast<QDialog&>(dialog).accept();
    });
    // Shown on the click rather than as the button's own menu, which its access key would not open.
    QObject::connect(button, &QPushButton::clicked, menu, [button, menu] {
        menu->exec(button->mapToGlobal(button->rect().bottomLeft()));
    });
    grid->addWidget(button, grid->rowCount(), 1, Qt::AlignLeft);

    QStringList folders;
    for (const QString& path : recent) {
        folders << QFileInfo(path).absolutePath();
    }
    folders.removeDuplicates();
    dialog.setHistory(folders);
}
