#include "core/csv_writer.h"

QString csvField(const QString& text, QChar separator) {
    const bool quote = text.contains(separator) || text.contains(u'"') || text.contains(u'\r') ||
                       text.contains(u'\n');
    if (!quote) {
        return text;
    }
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString csvRow(const QStringList& fields, QChar separator) {
    QString row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            row += separator;
        }
        row += csvField(fields[i], separator);
    }
    return row + QStringLiteral("\r\n");
}

QString csvNumber(Money value) {
    const std::int64_t raw = value.raw();
    const std::uint64_t magnitude =
        raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    return (raw < 0 ? QStringLiteral("-") : QString()) +
           QString::number(qulonglong(magnitude / Money::Scale)) + u'.' +
           QString::number(qulonglong(magnitude % Money::Scale)).rightJustified(4, u'0');
}

QString csvDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}
