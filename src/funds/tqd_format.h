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
