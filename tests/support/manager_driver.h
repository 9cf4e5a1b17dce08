#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "controls.h"

class QTemporaryDir;
#include "ui/manager/tq_management.h"

// The investment manager on screen in a scratch folder that is the current one (the program's
// folder, where the file dialogs start). Ends with an empty, unchanged fund database.
class ManagerDriver {
public:
    ManagerDriver();
    ~ManagerDriver();

    // A new manager window, shown and active.
    bool open();
    // Closes and discards the window, as leaving it does, without a question.
    void close();
    TqManagement* window() const { return m_window; }
    QString folder() const;
    // A path in the scratch folder.
    QString path(const QString& fileName) const;

    template <typename T = QWidget>
    T* control(const QString& name) const {
        return ::control<T>(m_window.data(), name);
    }

    void clickTab(int tab);
    void click(const QString& name);
    // Opens the file through the Open file tab's dialog, typing its name; no message may show.
    void openThroughDialog(const QString& fileName);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QPointer<TqManagement> m_window;
};
