#pragma once

#include <QString>

class QWidget;

// What the manager does around its reads and saves of a database file so that no save costs
// records: a backup of each file a save replaces.
class DatabaseGuard {
public:
    // Before a save replaces the file at `path`: keeps a backup of it, or asks whether to save
    // all the same when none can be made. True when the save may go ahead.
    bool maySave(const QString& path, QWidget* window);
};
