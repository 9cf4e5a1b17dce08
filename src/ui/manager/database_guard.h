#pragma once

#include <QString>

class QWidget;

// What the manager does around its reads and saves of a database file so that no save costs
// records: a backup of each file a save replaces. The files read and saved go in the recent list.
class DatabaseGuard {
public:
    // After the file at `path` was read into the manager.
    void opened(const QString& path);

    // Before a save replaces the file at `path`: keeps a backup of it, or asks whether to save
    // all the same when none can be made. True when the save may go ahead.
    bool maySave(const QString& path, QWidget* window);

    // After the manager saved its records to `path`.
    void saved(const QString& path);
};
