#include "funds/tqd_format.h"

#include <QByteArrayList>
#include <limits>

#include "funds/cp1252.h"

namespace {

// ---- writing ----

QByteArray moneyText(Money value) {
    const std::int64_t raw = value.raw();
    const std::uint64_t magnitude =
        raw < 0 ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    QByteArray text = raw < 0 ? "-" : "";
    const std::uint64_t whole = magnitude / Money::Scale;
    QByteArray fraction =
        QByteArray::number(qulonglong(magnitude % Money::Scale)).rightJustified(4, '0');
    while (fraction.endsWith('0')) {
        fraction.chop(1);
    }
    if (fraction.isEmpty()) {
        return text + QByteArray::number(qulonglong(whole));
    }
    // A value below 1 is written without the zero before the period.
    return text + (whole == 0 ? QByteArray() : QByteArray::number(qulonglong(whole))) + '.' +
           fraction;
}

QByteArray quoted(const QString& text) {
    QString safe = text;
    for (QChar& c : safe) {
        if (c.unicode() < 0x20 || c == u'"') {
            c = u'?';  // the reader stops a text at a quote and refuses line ends inside one
        }
    }
    return '"' + encodeCp1252(safe) + '"';
}

QByteArray dateText(const QDate& date) {
    const auto digits = [](int value, int width) {
        return QByteArray::number(value).rightJustified(width, '0');
    };
    return '#' + digits(date.year(), 4) + '-' + digits(date.month(), 2) + '-' +
           digits(date.day(), 2) + '#';
}

QByteArray line(std::initializer_list<QByteArray> fields) {
    return QByteArrayList(fields).join(',') + "\r\n";
}

// ---- reading ----

TqdResult failure(const char* reason) {
    return {false, QString::fromLatin1(reason)};
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
// Old systems end a text file with this byte; it marks the end and is not content.
constexpr char EndOfFileMark = 0x1A;

// The fields of the file one after another, separated by a comma or a line end.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView bytes) : m_bytes(bytes) {}

    const char* error() const { return m_error; }

    std::optional<QString> text() {
        if (!startField('"', "a text field is not in double quotes")) {
            return std::nullopt;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_bytes.size() && m_bytes[m_pos] != '"') {
            // A text never spans lines: a missing closing quote must not swallow what follows.
            if (static_cast<unsigned char>(m_bytes[m_pos]) < 0x20) {
                return fail<QString>("a text field lacks its closing quote or holds a control");
            }
            ++m_pos;
        }
        if (m_pos == m_bytes.size()) {
            return fail<QString>("a text field lacks its closing quote");
        }
        const QString value = decodeCp1252(m_bytes.sliced(start, m_pos - start));
        ++m_pos;
        return endField() ? std::optional(value) : std::nullopt;
    }

    std::optional<QDate> date() {
        if (!startField('#', "a date field is not between number signs")) {
            return std::nullopt;
        }
        const std::optional<int> year = digits(4, 4);
        const std::optional<int> month = year && dash() ? digits(1, 2) : std::nullopt;
        const std::optional<int> day = month && dash() ? digits(1, 2) : std::nullopt;
        if (!day || m_pos >= m_bytes.size() || m_bytes[m_pos] != '#') {
            return fail<QDate>("a date is not of the form year-month-day");
        }
        ++m_pos;
        const QDate value(*year, *month, *day);
        if (!value.isValid()) {
            return fail<QDate>("a date does not exist");
        }
        return endField() ? std::optional(value) : std::nullopt;
    }

    std::optional<Money> money() {
        if (!startField(0, "")) {
            return std::nullopt;
        }
        const std::optional<Money> value = number();
        if (!value) {
            return fail<Money>("a number cannot be read or is out of range");
        }
        return endField() ? value : std::nullopt;
    }

    // A whole number 0..limit.
    std::optional<int> count(int limit) {
        const std::optional<Money> value = money();
        if (!value) {
            return std::nullopt;
        }
        if (value->raw() % Money::Scale != 0 || *value < Money() ||
            *value > Money::fromInteger(limit)) {
            return fail<int>("a count is not a whole number within the limits");
        }
        return int(value->raw() / Money::Scale);
    }

    // The lines after the last field read that hold anything but blanks and end-of-file marks.
    int linesWithContentLeft() const {
        int lines = 0;
        bool content = false;
        for (qsizetype i = m_pos; i < m_bytes.size(); ++i) {
            const char c = m_bytes[i];
            if (isLineEnd(c)) {
                lines += content ? 1 : 0;
                content = false;
            } else if (!isBlank(c) && c != EndOfFileMark) {
                content = true;
            }
        }
        return lines + (content ? 1 : 0);
    }

private:
    template <typename T>
    std::optional<T> fail(const char* reason) {
        m_error = reason;
        return std::nullopt;
    }

    void skipBlanksAndLineEnds() {
        while (m_pos < m_bytes.size() && (isBlank(m_bytes[m_pos]) || isLineEnd(m_bytes[m_pos]))) {
            ++m_pos;
        }
    }

    // Skips to the field; with a delimiter, expects and passes it.
    bool startField(char delimiter, const char* reason) {
        skipBlanksAndLineEnds();
        if (m_pos == m_bytes.size()) {
            m_error = "the file ends before its counts are satisfied";
            return false;
        }
        if (delimiter == 0) {
            return true;
        }
        if (m_bytes[m_pos] != delimiter) {
            m_error = reason;
            return false;
        }
        ++m_pos;
        return true;
    }

    // After a field: blanks, then a comma (passed), a line end or the end of the file.
    bool endField() {
        while (m_pos < m_bytes.size() && isBlank(m_bytes[m_pos])) {
            ++m_pos;
        }
        if (m_pos == m_bytes.size() || isLineEnd(m_bytes[m_pos]) ||
            m_bytes[m_pos] == EndOfFileMark) {
            return true;
        }
        if (m_bytes[m_pos] == ',') {
            ++m_pos;
            return true;
        }
        m_error = "a field is followed by something other than a comma or a line end";
        return false;
    }

    bool dash() {
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '-') {
            ++m_pos;
            return true;
        }
        return false;
    }

    std::optional<int> digits(int fewest, int most) {
        int value = 0;
        int n = 0;
        while (n < most && m_pos < m_bytes.size() && m_bytes[m_pos] >= '0' &&
               m_bytes[m_pos] <= '9') {
            value = value * 10 + (m_bytes[m_pos++] - '0');
            ++n;
        }
        return n >= fewest ? std::optional(value) : std::nullopt;
    }

    // Sign, digits and at most one period, exact to four decimals (further decimals round half
    // to even); ends at a separator or a blank.
    std::optional<Money> number() {
        using Wide = __int128;
        constexpr Wide MoneyMax = std::numeric_limits<std::int64_t>::max();
        bool negative = false;
        if (m_pos < m_bytes.size() && (m_bytes[m_pos] == '-' || m_bytes[m_pos] == '+')) {
            negative = m_bytes[m_pos++] == '-';
        }
        Wide units = 0;  // ten-thousandths
        int decimals = -1;
        int digitCount = 0;
        int roundingDigit = 0;
        bool beyondRounding = false;
        for (; m_pos < m_bytes.size(); ++m_pos) {
            const char c = m_bytes[m_pos];
            if (c == ',' || isBlank(c) || isLineEnd(c) || c == EndOfFileMark) {
                break;
            }
            if (c == '.' && decimals < 0) {
                decimals = 0;
                continue;
            }
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            ++digitCount;
            if (decimals < 0) {
                units = units * 10 + (c - '0');
                if (units > MoneyMax) {
                    return std::nullopt;  // checked at every digit, so `units` cannot overflow
                }
            } else if (++decimals <= 4) {
                units = units * 10 + (c - '0');
            } else if (decimals == 5) {
                roundingDigit = c - '0';
            } else {
                beyondRounding = beyondRounding || c != '0';
            }
        }
        if (digitCount == 0) {
            return std::nullopt;
        }
        for (int d = std::max(decimals, 0); d < 4; ++d) {
            units *= 10;
        }
        if (roundingDigit > 5 || (roundingDigit == 5 && (beyondRounding || units % 2 != 0))) {
            ++units;
        }
        if (units > MoneyMax) {
            return std::nullopt;
        }
        return Money::fromRaw(static_cast<std::int64_t>(negative ? -units : units));
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    const char* m_error = "";
};

TqdResult readInto(FieldReader& fields, FundDatabase& database) {
    const std::optional<int> recordCount = fields.count(FundDatabase::MaxRecords);
    const std::optional<int> fundCount =
        recordCount ? fields.count(FundDatabase::MaxFunds) : std::nullopt;
    // The all-records row is fixed; its two texts are only checked for form.
    if (!fundCount || !fields.text() || !fields.text()) {
        return failure(fields.error());
    }
    for (int k = 1; k <= *fundCount; ++k) {
        const std::optional<QString> name = fields.text();
        // A fund's number is its row, so the number text is rebuilt rather than trusted.
        if (!name || !fields.text()) {
            return failure(fields.error());
        }
        database.addFund(*name);
    }
    for (int r = 1; r <= *recordCount; ++r) {
        std::optional<Money> amounts[6];
        for (auto& amount : amounts) {
            amount = fields.money();
            if (!amount) {
                return failure(fields.error());
            }
        }
        const std::optional<QString> letter = fields.text();
        const std::optional<QDate> tradeDate = letter ? fields.date() : std::nullopt;
        if (!tradeDate) {
            return failure(fields.error());
        }
        const std::optional<TransactionType> type = typeFromLetter(*letter);
        if (!type) {
            return failure("a record has an unknown type letter");
        }
        const Money fund = *amounts[0];
        if (fund.raw() % Money::Scale != 0 || fund < Money::fromInteger(1) ||
            fund > Money::fromInteger(*fundCount)) {
            return failure("a record names no fund of the file");
        }
        const TransactionRecord record{
            .fundNumber = std::int16_t(fund.raw() / Money::Scale),
            .sharePrice = *amounts[1],
            .shares = *amounts[2],
            .fees = *amounts[3],
            .cashDividend = *amounts[4],
            .bookValue = *amounts[5],
            .type = *type,
            .tradeDate = *tradeDate,
        };
        // Figures that do not follow the type's row (a file edited elsewhere) are kept as they
        // are: the listings show them under the record's own type.
        if (!database.loadRecord(record)) {
            return failure("a record cannot be stored");
        }
    }
    // Only the counted lines are the database; the caller tells the user what was left unread.
    return {true, QString(), fields.linesWithContentLeft()};
}

}  // namespace

QByteArray tqdBytes(const FundDatabase& database) {
    const int row = FundDatabase::AllRecordsRow;
    QByteArray bytes =
        line({QByteArray::number(database.recordCount()), QByteArray::number(database.fundCount()),
              quoted(database.fundName(row)), quoted(database.fundNumberText(row))});
    for (int k = 1; k <= database.fundCount(); ++k) {
        bytes += line({quoted(database.fundName(k)), quoted(database.fundNumberText(k))});
    }
    for (int r = 1; r <= database.recordCount(); ++r) {
        const TransactionRecord& record = database.record(r);
        bytes += line({QByteArray::number(record.fundNumber), moneyText(record.sharePrice),
                       moneyText(record.shares), moneyText(record.fees),
                       moneyText(record.cashDividend), moneyText(record.bookValue),
                       quoted(letterOf(record.type)), dateText(record.tradeDate)});
    }
    return bytes;
}

TqdResult readTqd(const QByteArray& bytes, FundDatabase& database) {
    database.reset();
    FieldReader fields(bytes);
    TqdResult result = readInto(fields, database);
    if (!result) {
        database.reset();
    }
    return result;
}

bool tqdTextKeeps(char32_t character) {
    return character >= 0x20 && character != U'"' && cp1252Holds(character);
}
