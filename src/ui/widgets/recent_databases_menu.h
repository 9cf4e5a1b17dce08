#pragma once

#include <QString>
#include <functional>

class QMenu;

// Fills `menu` afresh each time it opens with the databases opened or saved lately, the most
// recent first; choosing one calls `open` with its path.
void listRecentDatabasesIn(QMenu* menu, std::function<void(const QString&)> open);
