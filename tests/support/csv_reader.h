#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

// Reads CSV as a spreadsheet does (RFC 4180): fields in double quotes may hold commas, quotes
// (doubled) and line ends; a row ends with CR LF. Nothing when the text is not well formed.
inline std::optional<QList<QStringList>> readCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'"' && field.isEmpty()) {
            for (++i;; ++i) {
                if (i >= text.size()) {
                    return std::nullopt;  // an unclosed quote
                }
                if (text[i] == u'"') {
                    if (i + 1 < text.size() && text[i + 1] == u'"') {
                        field += u'"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i];
            }
            if (i < text.size() && text[i] != u',' && text[i] != u'\r') {
                return std::nullopt;  // text after a closing quote
            }
            continue;
        }
        if (text[i] == u',') {
            row << field;
            field.clear();
            ++i;
        } else if (text[i] == u'\r') {
            if (i + 1 >= text.size() || text[i + 1] != u'\n') {
                return std::nullopt;
            }
            row << field;
            field.clear();
            rows << row;
            row.clear();
            i += 2;
        } else if (text[i] == u'\n' || text[i] == u'"') {
            return std::nullopt;  // a bare line feed, or a quote inside an unquoted field
        } else {
            field += text[i++];
        }
    }
    if (!row.isEmpty() || !field.isEmpty()) {
        return std::nullopt;  // the last row has no line end
    }
    return rows;
}

// A figure as a report or a CSV file shows it: group commas, a currency symbol or a trailing "%"
// are not part of it. Nothing for a text that is no figure.
inline std::optional<double> figureOf(QString text) {
    text.remove(u',').remove(u'$');
    if (text.endsWith(u'%')) {
        text.chop(1);
    }
    static const QRegularExpression number(QStringLiteral("^-?\\d*\\.?\\d+$|^-?\\d+\\.$"));
    if (!number.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.toDouble();
}

// The figures of the report's table lines, one list a line: lines that, after a leading totals
// word ("Tot", "Tot:", "Total:"), hold only figures.
inline QList<QList<double>> reportTableFigures(const QString& report) {
    QList<QList<double>> table;
    for (const QString& line : report.split(QRegularExpression("\r\n|\n"))) {
        QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (!words.isEmpty() && words.constFirst().startsWith(QStringLiteral("Tot"))) {
            const QString first = words.takeFirst();
            // "Tot" glued to a figure that fills its column.
            const QString rest = first.mid(first.startsWith(QStringLiteral("Total:")) ? 6 : 3);
            if (!rest.isEmpty() && rest != u":") {
                words.prepend(rest);
            }
        }
        QList<double> figures;
        for (const QString& word : words) {
            if (const std::optional<double> figure = figureOf(word)) {
                figures << *figure;
            } else {
                figures.clear();
                break;
            }
        }
        if (!figures.isEmpty() && figures.size() == words.size()) {
            table << figures;
        }
    }
    return table;
}

// The figures of a CSV row: plain figures with four decimals, or whole counts. Empty fields and
// words ("Total", a fund's name, a date) are passed over; so is a figure in another form, so that
// it fails the comparison with the report.
inline QList<double> csvRowFigures(const QStringList& row) {
    static const QRegularExpression plain(QStringLiteral("^-?\\d+(\\.\\d{4})?$"));
    QList<double> figures;
    for (const QString& field : row) {
        if (plain.match(field).hasMatch()) {
            figures << field.toDouble();
        }
    }
    return figures;
}

// Whether the two lists hold the same figures to the cent.
inline bool sameToTheCent(const QList<double>& a, const QList<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > 0.005 + 1e-9) {
            return false;
        }
    }
    return true;
}
