#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One record of a CSV file and the line of the file it starts on, counted from 1.
struct CsvRow {
    int line = 0;
    QStringList fields;
};

// The text of a CSV file: UTF-8, a byte-order mark dropped; a file that is not valid UTF-8 is read
// as code page 1252, as spreadsheets on this kind of system often write it.
QString decodeCsvBytes(const QByteArray& bytes);

// Reads the file at `path` into `text` as decodeCsvBytes does. Returns why it failed (not a
// regular file, larger than any file of 600 trades, unreadable), or an empty text.
[[nodiscard]] QString readCsvFile(const QString& path, QString& text);

// Splits the text into records by RFC 4180: fields joined by `separator`, a record ended by CR LF,
// LF or CR; a field in double quotes may hold the separator, line ends and doubled quotes. Lines
// that hold nothing are left out.
QList<CsvRow> readCsvRows(const QString& text, QChar separator);
