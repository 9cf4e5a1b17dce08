#pragma once

#include <QString>

#include "funds/tqd_format.h"

// Why a save did not happen; with any of them the earlier file is untouched.
enum class SaveFailure {
    None,
    UnkeptCharacter,  // a fund name holds a character the file cannot keep; nothing is written
    BadFileName,      // the path names a folder, passes through a file, or is too long
    Device,           // the system refused or cut short the write: full, read-only, vanished
};

struct TqdSaveResult {
    SaveFailure failure = SaveFailure::None;
    QString fundName;  // UnkeptCharacter: the name, and the first character it cannot keep
    QString character;
    QString systemError;  // BadFileName, Device: the system's own words

    explicit operator bool() const { return failure == SaveFailure::None; }
};

// Reads the file at `path`; on success the database name becomes the file's name without its
// folder. On failure the database is reset to empty. Out of memory, it throws std::bad_alloc
// and leaves the database as it was. `fileBytes`, when given, gets the bytes read, to tell later
// whether the file was changed since.
[[nodiscard]] TqdResult readTqdFile(const QString& path, FundDatabase& database,
                                    QByteArray* fileBytes = nullptr);

// Writes the whole database to `path`, replacing any file of that name only once the new one is
// complete, so a failed save leaves the earlier file untouched. Out of memory, it throws
// std::bad_alloc with the database and the file as they were. A fund name the file cannot keep
// refuses the save before anything is written. A write beyond the file-size limit fails rather
// than ending the program. On success the database name becomes the file's name and ChangedFlag
// 0; on failure neither changes.
[[nodiscard]] TqdSaveResult writeTqdFile(const QString& path, FundDatabase& database);
