#pragma once

#include <QDir>
#include <QTemporaryDir>

// A home folder of the test's own, with a documents folder, while it lives: what the program
// proposes or writes there stays out of the user's.
class ScratchHome {
public:
    ScratchHome() {
        qputenv("HOME", m_folder.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_folder.filePath(".config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_folder.filePath(".local/share").toLocal8Bit());
        QDir(m_folder.path()).mkpath("Documents");
    }
    QString path() const { return m_folder.path(); }
    QString documents() const { return m_folder.filePath("Documents"); }

private:
    QTemporaryDir m_folder;
};
