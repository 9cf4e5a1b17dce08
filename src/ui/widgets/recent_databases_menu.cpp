#include "ui/widgets/recent_databases_menu.h"

#include <QDir>
#include <QMenu>

#include "state/recent_databases.h"

void listRecentDatabasesIn(QMenu* menu, std::function<void(const QString&)> open) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, open = std::move(open)] {
        menu->clear();
        const QStringList recent = recentDatabases();
        if (recent.isEmpty()) {
            menu->addAction("No database opened or saved yet")->setEnabled(false);
        }
        for (int i = 0; i < recent.size(); ++i) {
            const QString path = recent[i];
            QString caption = QDir::toNativeSeparators(path);
            caption.replace(u'&', QStringLiteral("&&"));
            QAction* entry = menu->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(caption));
            entry->setObjectName(QStringLiteral("RecentDatabase_%1").arg(i));
            QObject::connect(entry, &QAction::triggered, menu, [open, path] { open(path); });
        }
    });
}
