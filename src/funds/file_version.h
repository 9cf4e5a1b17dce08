#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a database file held when this copy of the program last read or wrote it, to tell
// whether another program has changed it since.
class FileVersion {
public:
    // After `bytes` were read from, or written to, the file at `path`.
    void remember(const QString& path, QByteArrayView bytes);

    // Whether the file at `path` is the one remembered and now holds other bytes, or cannot be
    // read. Another file, or one that is gone, loses nothing when it is written.
    bool changedOnDisk(const QString& path) const;

private:
    QString m_path;
    QByteArray m_digest;
};
