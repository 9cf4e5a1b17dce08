#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Why a file was not written; with either of them the earlier file is untouched.
enum class WriteFailure {
    None,
    BadFileName,  // the path names a folder, passes through a file, or is too long
    Device,       // the system refused or cut short the write: full, read-only, vanished
};

struct FileWriteResult {
    WriteFailure failure = WriteFailure::None;
    QString systemError;  // the system's own words

    explicit operator bool() const { return failure == WriteFailure::None; }
};

// Writes `bytes` to `path`, replacing any file of that name only once the new one is complete,
// so a failed write leaves the earlier file as it was. A write beyond the file-size limit fails
// rather than ending the program.
[[nodiscard]] FileWriteResult replaceFileWith(const QString& path, QByteArrayView bytes);

// Reads at most `maxBytes` from `path` into `bytes`, only if it is a regular file: a pipe or a
// device is refused instead of waiting for it. Returns why it failed, or an empty text.
[[nodiscard]] QString readRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes);
