#pragma once

#include <QByteArray>
#include <QString>

#include "manager/fund_database.h"

// The outcome of reading or writing a TQD database file. Nothing throws across this interface.
struct TqdResult {
    bool ok = false;
    QString reason;  // why it failed, for diagnostics; the user sees the program's own message

    explicit operator bool() const { return ok; }
};

// The file's text: a header line, one line per fund, one per record, each ended by CR LF, texts
// in code page 1252. A character the file cannot hold (outside the code page, a control
// character or a double quote) is written as "?".
QByteArray tqdBytes(const FundDatabase& database);

// Replaces the database with what the bytes hold, the records in file order numbered 1..n.
// On any failure the database is reset to empty. ChangedFlag keeps its value either way.
[[nodiscard]] TqdResult readTqd(const QByteArray& bytes, FundDatabase& database);

// Reads the file at `path`; on success the database name becomes the file's name without its
// folder. On failure the database is reset to empty.
[[nodiscard]] TqdResult readTqdFile(const QString& path, FundDatabase& database);

// Writes the whole database to `path`, replacing any file of that name only once the new one is
// complete, so a failed save leaves the earlier file untouched. On success the database name
// becomes the file's name and ChangedFlag 0; on failure neither changes.
[[nodiscard]] TqdResult writeTqdFile(const QString& path, FundDatabase& database);
