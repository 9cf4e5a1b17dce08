#include "funds/file_version.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "core/full_path.h"
#include "core/safe_file.h"

namespace {
// Any database file is far smaller; a file grown beyond this is changed.
constexpr qint64 MaxComparedBytes = 64 * 1024 * 1024;

QByteArray digestOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
}  // namespace

void FileVersion::remember(const QString& path, QByteArrayView bytes) {
    m_path = fullPathOf(path);
    m_digest = digestOf(bytes);
}

bool FileVersion::changedOnDisk(const QString& path) const {
    if (m_path.isEmpty() || fullPathOf(path) != m_path || !QFileInfo::exists(path)) {
        return false;
    }
    QByteArray bytes;
    return !readRegularFile(path, MaxComparedBytes, bytes).isEmpty() || digestOf(bytes) != m_digest;
}
