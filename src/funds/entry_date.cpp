#include "funds/entry_date.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {

enum class Part { Day, Month, Year };

// The order of day, month and year in the locale's short date form.
std::array<Part, 3> localeOrder(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    std::array<std::pair<qsizetype, Part>, 3> positions{{{format.indexOf(u'd'), Part::Day},
                                                         {format.indexOf(u'M'), Part::Month},
                                                         {format.indexOf(u'y'), Part::Year}}};
    if (std::any_of(positions.begin(), positions.end(), [](auto p) { return p.first < 0; })) {
        return {Part::Month, Part::Day, Part::Year};
    }
    std::sort(positions.begin(), positions.end());
    return {positions[0].second, positions[1].second, positions[2].second};
}

std::array<Part, 3> partsOf(DateOrder order) {
    switch (order) {
        case DateOrder::DayMonthYear:
            return {Part::Day, Part::Month, Part::Year};
        case DateOrder::MonthDayYear:
            return {Part::Month, Part::Day, Part::Year};
        case DateOrder::YearMonthDay:
            break;
    }
    return {Part::Year, Part::Month, Part::Day};
}

bool isDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Four digits are the year itself; one or two fall in 1930..2029. Other lengths are refused.
int fullYear(const QString& digits) {
    if (digits.size() == 4) {
        return digits.toInt();
    }
    if (digits.size() <= 2) {
        const int year = digits.toInt();
        return year < 30 ? 2000 + year : 1900 + year;
    }
    return 0;
}

// The short date form of some locales writes their own digits; the date box types ASCII ones.
// Both must read, or a correction's date and today's date put into the box would not.
QString withAsciiDigits(const QString& text) {
    QString ascii;
    for (const char32_t c : text.toUcs4()) {
        const int digit = QChar::digitValue(c);
        if (digit >= 0 && QChar::category(c) == QChar::Number_DecimalDigit) {
            ascii += QChar(u'0' + digit);
        } else {
            ascii += QString::fromUcs4(&c, 1);
        }
    }
    return ascii;
}

QDate readDate(const QString& text, const std::array<Part, 3>& order) {
    // Some locales end their short form with a period; a trailing separator is not a fourth part.
    static const QRegularExpression edges(QStringLiteral("^\\s+|[\\s/.\\-]+$"));
    static const QRegularExpression separator(QStringLiteral("\\s*[/.\\-]\\s*|\\s+"));
    QString trimmed = withAsciiDigits(text);
    trimmed.remove(edges);
    const QStringList parts = trimmed.split(separator);
    if (parts.size() != 3 || !std::all_of(parts.begin(), parts.end(), isDigits)) {
        return QDate();
    }
    if (parts[0].size() == 4) {
        if (parts[1].size() > 2 || parts[2].size() > 2) {
            return QDate();
        }
        return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    }
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        if (order[i] != Part::Year && parts[i].size() > 2) {
            return QDate();
        }
        switch (order[i]) {
            case Part::Day:
                day = parts[i].toInt();
                break;
            case Part::Month:
                month = parts[i].toInt();
                break;
            case Part::Year:
                year = fullYear(parts[i]);
                break;
        }
    }
    // QDate takes year 0 as invalid, which also covers a refused year length.
    return QDate(year, month, day);
}

}  // namespace

QDate readEntryDate(const QString& text, const QLocale& locale) {
    return readDate(text, localeOrder(locale));
}

DateOrder dateOrderOf(const QLocale& locale) {
    const std::array<Part, 3> order = localeOrder(locale);
    if (order[0] == Part::Year) {
        return DateOrder::YearMonthDay;
    }
    return order[0] == Part::Day ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

QDate readEntryDate(const QString& text, DateOrder order) {
    return readDate(text, partsOf(order));
}
