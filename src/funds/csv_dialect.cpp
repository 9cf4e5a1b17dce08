#include "funds/csv_dialect.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/number_patterns.h"
#include "funds/csv_reader.h"

namespace {

constexpr int LinesLookedAt = 20;

// The date's three parts when it has no four-digit year first.
QStringList dateParts(const QString& text) {
    static const QRegularExpression separator(QStringLiteral("\\s*[/.\\-]\\s*|\\s+"));
    const QStringList parts = text.trimmed().split(separator);
    if (parts.size() != 3 || parts[0].size() == 4) {
        return {};
    }
    return parts;
}

// Whether the figure shows `mark` as its decimal separator: the last mark, followed by other
// than three digits, or followed by no other mark.
bool showsDecimal(const QString& figure, QChar mark, QChar other) {
    const qsizetype at = figure.lastIndexOf(mark);
    if (at < 0) {
        return false;
    }
    if (figure.indexOf(other, at) > at) {
        return false;
    }
    if (figure.indexOf(other) >= 0) {
        return true;  // 1.234,56: the other one groups
    }
    const qsizetype digitsAfter = figure.size() - at - 1;
    return figure.count(mark) == 1 && digitsAfter != 3;
}

}  // namespace

QChar detectSeparator(const QString& text) {
    QChar best = u',';
    int bestScore = 0;
    for (const QChar separator : CsvSeparators) {
        const QList<CsvRow> rows = readCsvRows(text, separator).mid(0, LinesLookedAt);
        if (rows.isEmpty() || rows.first().fields.size() < 2) {
            continue;
        }
        const qsizetype fields = rows.first().fields.size();
        const int score = int(std::count_if(rows.begin(), rows.end(), [&](const CsvRow& row) {
            return row.fields.size() == fields;
        }));
        if (score > bestScore) {
            best = separator;
            bestScore = score;
        }
    }
    return best;
}

DateOrder detectDateOrder(const QStringList& dateTexts, DateOrder fallback) {
    bool dayFirst = false;
    bool monthFirst = false;
    for (const QString& text : dateTexts) {
        const QStringList parts = dateParts(text);
        if (parts.isEmpty()) {
            continue;
        }
        dayFirst = dayFirst || parts[0].toInt() > 12;
        monthFirst = monthFirst || parts[1].toInt() > 12;
    }
    if (dayFirst == monthFirst) {
        return fallback;
    }
    return dayFirst ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

QChar detectDecimal(const QStringList& figureTexts) {
    bool comma = false;
    bool period = false;
    for (const QString& text : figureTexts) {
        const QString figure = text.trimmed();
        comma = comma || showsDecimal(figure, u',', u'.');
        period = period || showsDecimal(figure, u'.', u',');
    }
    return comma && !period ? QChar(u',') : QChar(u'.');
}

CsvFigure readCsvFigure(const QString& text, QChar decimal) {
    QString figure = text.trimmed();
    // A currency sign before or after the figure, as some statements write it.
    while (!figure.isEmpty() && figure.front().category() == QChar::Symbol_Currency) {
        figure = figure.mid(1).trimmed();
    }
    while (!figure.isEmpty() && figure.back().category() == QChar::Symbol_Currency) {
        figure.chop(1);
        figure = figure.trimmed();
    }
    if (figure.isEmpty()) {
        return {};
    }
    const QChar grouping = decimal == u',' ? QChar(u'.') : QChar(u',');
    bool negative = false;
    if (figure.front() == u'-' || figure.front() == u'+') {
        negative = figure.front() == u'-';
        figure = figure.mid(1);
    }
    QString plain;
    qsizetype decimals = -1;  // none before a decimal separator is met
    for (const QChar c : figure) {
        if (c >= u'0' && c <= u'9') {
            plain += c;
            decimals += decimals >= 0;
        } else if (c == decimal && decimals < 0) {
            plain += u'.';
            decimals = 0;
        } else if ((c == grouping || c == u' ' || c == QChar(0xA0) || c == u'\'') && decimals < 0 &&
                   !plain.isEmpty()) {
            continue;
        } else {
            return {Money(), FigureProblem::Unreadable};
        }
    }
    if (plain.isEmpty() || plain == u'.') {
        return {Money(), FigureProblem::Unreadable};
    }
    if (decimals > 4) {
        return {Money(), FigureProblem::TooManyDecimals};
    }
    try {
        const Money value = Money::fromDouble(ReadNumber(plain));
        if (negative && !value.isZero()) {
            return {Money(), FigureProblem::Negative};
        }
        return {value};
    } catch (const OverflowError&) {
        return {Money(), FigureProblem::TooLarge};
    }
}
