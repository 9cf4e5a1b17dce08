#include "core/dates.h"

#include <QVarLengthArray>

#include <optional>
#include <vector>

namespace {

QString widenedShortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype first = format.indexOf(u'y');
    if (first < 0) {
        format += QStringLiteral(" yyyy");
    } else {
        qsizetype last = first;
        while (last < format.size() && format[last] == u'y') {
            ++last;
        }
        format.replace(first, last - first, QStringLiteral("yyyy"));
    }
    // Listings give a date ten columns. A form that needs more (month names, as in the C locale,
    // or wide separators) would lose its last characters there, so it gives way to the ISO form.
    constexpr int DateColumns = 10;
    if (locale.toString(QDate(2000, 12, 28), format).size() > DateColumns) {
        return QStringLiteral("yyyy-MM-dd");
    }
    return format;
}

}  // namespace

namespace {

// The short date form of one locale and how to write a date in it. When its fields are plain
// day, month and four-digit year numbers in ASCII digits between separators, as in most locales,
// a date is written field by field; any other form goes to the locale's own date writer.
class DateForm {
public:
    explicit DateForm(const QLocale& locale)
        : m_locale(locale), m_format(widenedShortDateFormat(locale)) {
        m_quick = locale.zeroDigit() == u"0";
        for (qsizetype i = 0; i < m_format.size() && m_quick;) {
            const QChar c = m_format[i];
            qsizetype run = 1;
            while (i + run < m_format.size() && m_format[i + run] == c) {
                ++run;
            }
            if (c == u'd' || c == u'M') {
                m_quick = run <= 2;
                m_parts.push_back({char(c.unicode()), int(run), {}});
            } else if (c == u'y') {
                m_quick = run == 4;
                m_parts.push_back({'y', 4, {}});
            } else if (c.isLetter() || c == u'\'') {
                m_quick = false;
            } else {
                m_parts.push_back({0, 0, m_format.mid(i, run)});
            }
            i += run;
        }
    }

    const QLocale& locale() const { return m_locale; }
    const QString& format() const { return m_format; }

    // Hands the date's text to `take` as a view, built on the stack when the form is quick.
    template <typename Take>
    void write(const QDate& date, Take take) const {
        if (!m_quick || date.year() < 1000 || date.year() > 9999) {
            take(QStringView(m_locale.toString(date, m_format)));
            return;
        }
        QVarLengthArray<QChar, 32> text;
        for (const Part& part : m_parts) {
            if (part.field == 0) {
                text.append(part.literal.constData(), part.literal.size());
                continue;
            }
            const int number = part.field == 'd'   ? date.day()
                               : part.field == 'M' ? date.month()
                                                   : date.year();
            char digits[4];
            int count = 0;
            for (int rest = number; rest != 0 || count < part.digits; rest /= 10) {
                digits[count++] = char('0' + rest % 10);
            }
            while (count > 0) {
                text.append(QChar(u'0' + (digits[--count] - '0')));
            }
        }
        take(QStringView(text.constData(), text.size()));
    }

private:
    struct Part {
        char field;  // 'd', 'M', 'y', or 0 for a separator
        int digits;  // the least number of digits
        QString literal;
    };

    QLocale m_locale;
    QString m_format;
    std::vector<Part> m_parts;
    bool m_quick = false;
};

// Asked once for every date of a listing, nearly always for the same locale; only the one
// interface thread formats.
const DateForm& shortDateForm(const QLocale& locale) {
    static std::optional<DateForm> last;
    if (!last || locale != last->locale()) {
        last.emplace(locale);
    }
    return *last;
}

}  // namespace

QString shortDateFormat(const QLocale& locale) {
    return shortDateForm(locale).format();
}

QString FormatPattern(const QDate& date, QAnyStringView pattern, const QLocale& locale) {
    Q_UNUSED(pattern);  // "Short Date" is the only date pattern
    QString text;
    shortDateForm(locale).write(date, [&text](QStringView written) { text = written.toString(); });
    return text;
}

void appendReportField(QString& report, const QDate& date, QAnyStringView pattern, int width,
                       const QLocale& locale) {
    Q_UNUSED(pattern);  // "Short Date" is the only date pattern
    shortDateForm(locale).write(
        date, [&report, width](QStringView written) { appendRSetField(report, written, width); });
}
