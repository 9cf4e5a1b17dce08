#include "funds/trade_import.h"

#include <QSet>

#include "core/csv_writer.h"
#include "funds/csv_reader.h"
#include "funds/record_entry.h"
#include "funds/tqd_format.h"
#include "state/dialog_texts.h"

namespace {

QStringList fieldsOfColumn(const QList<CsvRow>& rows, int column) {
    QStringList fields;
    if (column >= 0) {
        for (const CsvRow& row : rows) {
            fields.append(row.fields.value(column));
        }
    }
    return fields;
}

// What a type's row asks of the figures, for the refusal of figures that do not fit it.
QString figuresTakenBy(TransactionType type) {
    switch (type) {
        case TransactionType::Bought:
        case TransactionType::Sold:
            return QStringLiteral("a price and shares above 0 and no cash dividend");
        case TransactionType::CashDividend:
            return QStringLiteral("a cash dividend above 0 and no price, shares or fees");
        case TransactionType::DividendShares:
        case TransactionType::UnitFee:
            return QStringLiteral("a price and shares above 0 and no fees or cash dividend");
        case TransactionType::FeeCash:
            break;
    }
    return QStringLiteral("fees above 0 and no price, shares or cash dividend");
}

QString figureRefusal(FigureProblem problem, TradeColumn column, const QString& text) {
    const QString figure = QStringLiteral("%1 \"%2\"").arg(captionOf(column), text.trimmed());
    switch (problem) {
        case FigureProblem::Negative:
            return figure + QStringLiteral(" is negative: figures are given without a sign");
        case FigureProblem::TooManyDecimals:
            return figure + QStringLiteral(" has more than four decimals");
        case FigureProblem::TooLarge:
            return figure + QStringLiteral(" is larger than the program can hold");
        case FigureProblem::Unreadable:
        case FigureProblem::None:
            break;
    }
    return figure + QStringLiteral(" cannot be read as a figure");
}

QString dateOrderName(DateOrder order) {
    switch (order) {
        case DateOrder::DayMonthYear:
            return QStringLiteral("day-month-year");
        case DateOrder::MonthDayYear:
            return QStringLiteral("month-day-year");
        case DateOrder::YearMonthDay:
            break;
    }
    return QStringLiteral("year-month-day");
}

int lastFundNamed(const FundDatabase& database, const QString& name) {
    int found = 0;
    for (int fund = 1; fund <= database.fundCount(); ++fund) {
        if (database.fundName(fund) == name) {
            found = fund;
        }
    }
    return found;
}

class Planner {
public:
    Planner(const FundDatabase& database, const TradeImportSettings& settings)
        : m_settings(settings) {
        m_import.result = database;
        for (int fund = 1; fund <= database.fundCount(); ++fund) {
            m_knownFunds.insert(database.fundName(fund));
        }
    }

    void plan(const CsvRow& row) {
        TradeLine line;
        line.line = row.line;
        line.fields = row.fields;
        line.refusal = refusalOf(row, line);
        m_import.storedLines += line.stores();
        m_import.lines.append(line);
    }

    TradeImport finish() {
        if (!m_fundsBeyond.isEmpty()) {
            m_import.limitRefusal = QStringLiteral(
                                        "The file names %1 new funds more than the database "
                                        "can take: funds are limited to 18.")
                                        .arg(m_fundsBeyond.size());
        } else if (m_recordsBeyond > 0) {
            m_import.limitRefusal = QStringLiteral(
                                        "The file has %1 good lines more than the database can "
                                        "take: files are limited to 600 records.")
                                        .arg(m_recordsBeyond);
        }
        return m_import;
    }

private:
    QString field(const CsvRow& row, TradeColumn column) const {
        const int index = m_settings.columns[column];
        return index >= 0 ? row.fields.value(index) : QString();
    }

    // Why the line is not stored, or empty when it has been stored on the copy.
    QString refusalOf(const CsvRow& row, TradeLine& line) {
        line.fundName = field(row, TradeColumn::Fund).trimmed();
        if (line.fundName.isEmpty()) {
            return QStringLiteral("no fund name");
        }
        QString unkept;
        for (const char32_t c : line.fundName.toUcs4()) {
            if (!tqdTextKeeps(c)) {
                unkept += QString::fromUcs4(&c, 1);
            }
        }
        if (!unkept.isEmpty()) {
            return QStringLiteral("the fund name holds %1, which a database file cannot keep")
                .arg(characterNames(unkept));
        }
        line.newFund = !m_knownFunds.contains(line.fundName);

        const QString typeWord = field(row, TradeColumn::Type).trimmed();
        EntryRow entry;
        entry.type = m_settings.typeWords.typeOf(typeWord);
        const std::pair<TradeColumn, Money*> figures[] = {
            {TradeColumn::Price, &entry.price},
            {TradeColumn::Shares, &entry.shares},
            {TradeColumn::Fees, &entry.fees},
            {TradeColumn::CashDividend, &entry.cashDividend},
        };
        for (const auto& [column, value] : figures) {
            const QString text = field(row, column);
            const CsvFigure figure = readCsvFigure(text, m_settings.dialect.decimal);
            if (figure.problem != FigureProblem::None) {
                return figureRefusal(figure.problem, column, text);
            }
            *value = figure.value;
        }
        const QString dateText = field(row, TradeColumn::Date).trimmed();
        const QDate date = readEntryDate(dateText, m_settings.dialect.dateOrder);
        // Written out in full, the date reads the same in every locale typed entry knows.
        entry.dateText = date.isValid() ? csvDate(date) : dateText;

        const Message refusal = storeOnCopy(entry, line.fundName);
        switch (refusal) {
            case Message::None:
                break;
            case Message::NoTransactionType:
                return typeWord.isEmpty()
                           ? QStringLiteral("no type")
                           : QStringLiteral("the type \"%1\" stands for none of the six types")
                                 .arg(typeWord);
            case Message::MustHaveADate:
                return QStringLiteral("no date");
            case Message::CorrectDateFormat:
                return QStringLiteral("the date \"%1\" cannot be read as %2")
                    .arg(dateText, dateOrderName(m_settings.dialect.dateOrder));
            case Message::RecordNotSaved:
                return QStringLiteral("missing figure or 0: a %1 line takes %2")
                    .arg(displayNameOf(*entry.type), figuresTakenBy(*entry.type));
            case Message::RecordLimit:
                return QStringLiteral("beyond the limit of 600 records");
            case Message::FundLimit:
                return QStringLiteral("beyond the limit of 18 funds");
            case Message::WrongOrMissingEntry:
                return QStringLiteral("its figures are larger than the program can hold");
            default:
                return QStringLiteral("it cannot be stored as a record");
        }
        line.record.type = *entry.type;
        line.record.tradeDate = date;
        line.record.sharePrice = entry.price;
        line.record.fees = entry.fees;
        line.record.cashDividend = entry.cashDividend;
        const StoredAmounts stored =
            storedAmountsOf(*entry.type, entry.price, entry.shares, entry.fees, entry.cashDividend);
        line.record.shares = stored.shares;
        line.record.bookValue = stored.bookValue;
        return QString();
    }

    // Stores the entry as typed entry does; a new fund is added with its first good line only.
    Message storeOnCopy(const EntryRow& entry, const QString& fundName) {
        FundDatabase& result = m_import.result;
        if (const int fund = lastFundNamed(result, fundName); fund != 0) {
            return countBeyond(StoreEntry(result, entry, fund, 0));
        }
        if (const Message refusal = ValidateEntry(entry, false); refusal != Message::None) {
            return refusal;
        }
        if (result.fundCount() >= FundDatabase::MaxFunds) {
            m_fundsBeyond.insert(fundName);
            return Message::FundLimit;
        }
        FundDatabase trial = result;
        trial.addFund(fundName);
        const Message refusal = countBeyond(StoreEntry(trial, entry, trial.fundCount(), 0));
        if (refusal == Message::None) {
            result = std::move(trial);
            m_import.newFunds.append(fundName);
        }
        return refusal;
    }

    Message countBeyond(Message refusal) {
        m_recordsBeyond += refusal == Message::RecordLimit;
        return refusal;
    }

    const TradeImportSettings& m_settings;
    TradeImport m_import;
    QSet<QString> m_knownFunds;
    QSet<QString> m_fundsBeyond;
    int m_recordsBeyond = 0;
};

}  // namespace

TradeImportSettings recogniseTradeSettings(const QString& text, const QLocale& locale) {
    TradeImportSettings settings;
    settings.dialect.separator = detectSeparator(text);
    QList<CsvRow> rows = readCsvRows(text, settings.dialect.separator);
    int recognised = 0;
    if (!rows.isEmpty()) {
        settings.columns = mappingFromHeader(rows.first().fields, &recognised);
    }
    settings.dialect.headerRow = recognised >= 2;
    if (settings.dialect.headerRow) {
        rows.removeFirst();
    } else {
        settings.columns = exportColumnOrder();
    }
    settings.dialect.dateOrder = detectDateOrder(
        fieldsOfColumn(rows, settings.columns[TradeColumn::Date]), dateOrderOf(locale));
    QStringList figures;
    for (const TradeColumn column :
         {TradeColumn::Price, TradeColumn::Shares, TradeColumn::Fees, TradeColumn::CashDividend}) {
        figures += fieldsOfColumn(rows, settings.columns[column]);
    }
    settings.dialect.decimal = detectDecimal(figures);
    return settings;
}

TradeImport planTradeImport(const FundDatabase& database, const QString& text,
                            const TradeImportSettings& settings) {
    QList<CsvRow> rows = readCsvRows(text, settings.dialect.separator);
    Planner planner(database, settings);
    QStringList header;
    if (settings.dialect.headerRow && !rows.isEmpty()) {
        header = rows.takeFirst().fields;
    }
    for (const CsvRow& row : rows) {
        planner.plan(row);
    }
    TradeImport import = planner.finish();
    import.header = header;
    return import;
}
