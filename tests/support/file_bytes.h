#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes read and written whole, for tests that set up and look at files on the disk.

// Empty when the file cannot be read.
inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
