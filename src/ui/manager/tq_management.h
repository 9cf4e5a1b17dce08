#pragma once

#include <QWidget>

#include "ui/manager/database_guard.h"

class CurrentValuePage;
class DisplayPage;
class EntryPage;
class QTabWidget;

// The investment manager. A top-level window that deletes itself on close; the start menu shows
// itself again when it is destroyed. closeEvent refuses the close when the user goes back to save.
class TqManagement : public QWidget {
    Q_OBJECT
public:
    explicit TqManagement(QWidget* parent = nullptr);

    // Runs at every change of the current tab: refreshes the page that becomes visible. The two
    // file tabs run their action and switch back to "Add - edit records".
    void ChangesSSTab2();

    // What "Open file" does with the file chosen in its dialog: reads the database file at
    // `path` and shows the "Add - edit records" tab, refreshed and sorted as a change of tab
    // does. A file that cannot be read is told and leaves the open database as it was.
    void openFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openDatabase();
    void readDatabase(const QString& path);
    void saveDatabase();
    void showEntryPage();
    // Asks the question about unsaved records, if there are any; true when the user stays with
    // them.
    bool staysForUnsavedRecords();
    // False (after telling the user and returning to tab 2) when there are no records to show.
    bool recordsExist();

    QTabWidget* m_tabs;
    EntryPage* m_entry;
    DisplayPage* m_display;
    CurrentValuePage* m_currentValue;
    QString m_lastUsedFolder;  // of the file last opened or saved; empty until then
    DatabaseGuard m_guard;
};
