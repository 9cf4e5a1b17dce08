#pragma once

#include <QByteArray>
#include <QString>

#include "funds/fund_database.h"

// The outcome of reading or writing a TQD database file. Nothing throws across this interface.
struct TqdResult {
    bool ok = false;
    QString reason;  // why it failed, for diagnostics; the user sees the program's own message
    // Reading: the lines after the counted records that hold something. They are not part of
    // the database, so the next save does not keep them.
    int ignoredLines = 0;

    explicit operator bool() const { return ok; }
};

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

// Whether a text field of the file keeps the character: code page 1252 without the control
// characters and the double quote, which would end the field.
bool tqdTextKeeps(char32_t character);

// The file's text: a header line, one line per fund, one per record, each ended by CR LF, texts
// in code page 1252. A character the file cannot keep is written as "?"; writeTqdFile refuses
// such a database instead.
QByteArray tqdBytes(const FundDatabase& database);

// Replaces the database with what the bytes hold, the records in file order numbered 1..n.
// Exactly the header's counts are read; an end-of-file mark (0x1A) after them is no content.
// On any failure the database is reset to empty. ChangedFlag keeps its value either way.
[[nodiscard]] TqdResult readTqd(const QByteArray& bytes, FundDatabase& database);

// Reads the file at `path`; on success the database name becomes the file's name without its
// folder. On failure the database is reset to empty.
[[nodiscard]] TqdResult readTqdFile(const QString& path, FundDatabase& database);

// Writes the whole database to `path`, replacing any file of that name only once the new one is
// complete, so a failed save leaves the earlier file untouched. A fund name the file cannot keep
// refuses the save before anything is written. A write beyond the file-size limit fails rather
// than ending the program. On success the database name becomes the file's name and ChangedFlag
// 0; on failure neither changes.
[[nodiscard]] TqdSaveResult writeTqdFile(const QString& path, FundDatabase& database);
