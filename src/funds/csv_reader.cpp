#include "funds/csv_reader.h"

#include <QStringDecoder>
#include <algorithm>

#include "core/safe_file.h"
#include "funds/cp1252.h"

namespace {
// Far more than a file of 600 trades holds.
constexpr qint64 MaxCsvFileBytes = 64 * 1024 * 1024;
}  // namespace

QString decodeCsvBytes(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text = decodeCp1252(bytes);
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

QString readCsvFile(const QString& path, QString& text) {
    QByteArray bytes;
    const QString failure = readRegularFile(path, MaxCsvFileBytes, bytes);
    if (failure.isEmpty()) {
        text = decodeCsvBytes(bytes);
    }
    return failure;
}

QList<CsvRow> readCsvRows(const QString& text, QChar separator) {
    QList<CsvRow> rows;
    CsvRow row{1, {}};
    QString field;
    bool quoted = false;
    bool fieldStarted = false;  // a quote opened: "x" does not continue the quoted text
    int line = 1;
    const auto endRecord = [&] {
        row.fields.append(field);
        const bool holdsSomething =
            std::any_of(row.fields.begin(), row.fields.end(),
                        [](const QString& f) { return !f.trimmed().isEmpty(); });
        if (holdsSomething) {
            rows.append(row);
        }
        field.clear();
        row = CsvRow{line, {}};
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool lineEnd = c == u'\n' || c == u'\r';
        if (lineEnd && c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++i;
        }
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += lineEnd ? QChar(u'\n') : c;
                line += lineEnd;
            }
        } else if (c == u'"' && field.isEmpty() && !fieldStarted) {
            quoted = fieldStarted = true;
        } else if (c == separator) {
            row.fields.append(field);
            field.clear();
            fieldStarted = false;
        } else if (lineEnd) {
            ++line;
            endRecord();
        } else {
            field += c;
        }
    }
    endRecord();
    return rows;
}
