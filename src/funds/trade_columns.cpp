#include "funds/trade_columns.h"

#include <QRegularExpression>
#include <utility>

namespace {

// The columns in the order in which a header field with several of their words is named.
const std::array<std::pair<TradeColumn, QStringList>, 7>& headerWords() {
    static const std::array<std::pair<TradeColumn, QStringList>, 7> words = {{
        {TradeColumn::Date, {"date"}},
        {TradeColumn::Type, {"type", "action", "transaction"}},
        {TradeColumn::Price, {"price"}},
        {TradeColumn::Fees, {"fees", "fee", "commission", "commissions"}},
        {TradeColumn::CashDividend, {"dividend", "dividends", "amount"}},
        {TradeColumn::Shares, {"shares", "share", "quantity", "units", "unit"}},
        {TradeColumn::Fund, {"fund", "security", "name"}},
    }};
    return words;
}

}  // namespace

QString captionOf(TradeColumn column) {
    switch (column) {
        case TradeColumn::Date:
            return QStringLiteral("Date");
        case TradeColumn::Fund:
            return QStringLiteral("Fund");
        case TradeColumn::Type:
            return QStringLiteral("Type");
        case TradeColumn::Price:
            return QStringLiteral("Price");
        case TradeColumn::Shares:
            return QStringLiteral("Shares");
        case TradeColumn::Fees:
            return QStringLiteral("Fees");
        case TradeColumn::CashDividend:
            break;
    }
    return QStringLiteral("Cash dividend");
}

std::optional<TradeColumn> columnNamedBy(const QString& headerField) {
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    const QStringList fieldWords = headerField.toLower().split(notLetters, Qt::SkipEmptyParts);
    for (const auto& [column, words] : headerWords()) {
        for (const QString& word : fieldWords) {
            if (words.contains(word)) {
                return column;
            }
        }
    }
    return std::nullopt;
}

ColumnMapping mappingFromHeader(const QStringList& header, int* recognised) {
    ColumnMapping mapping;
    int named = 0;
    for (int i = 0; i < int(header.size()); ++i) {
        const std::optional<TradeColumn> column = columnNamedBy(header[i]);
        if (column && mapping[*column] < 0) {
            mapping[*column] = i;
            ++named;
        }
    }
    if (recognised != nullptr) {
        *recognised = named;
    }
    return mapping;
}

ColumnMapping exportColumnOrder() {
    ColumnMapping mapping;
    mapping[TradeColumn::Date] = 0;
    mapping[TradeColumn::Fund] = 1;
    mapping[TradeColumn::Type] = 2;
    mapping[TradeColumn::Price] = 3;
    mapping[TradeColumn::Shares] = 4;
    mapping[TradeColumn::Fees] = 5;
    mapping[TradeColumn::CashDividend] = 6;
    return mapping;
}

TypeWords TypeWords::standard() {
    TypeWords words;
    for (const TransactionType type : TransactionTypesInListOrder) {
        words.set(displayNameOf(type), type);
        words.set(letterOf(type), type);
    }
    const std::pair<const char*, TransactionType> others[] = {
        {"Buy", TransactionType::Bought},
        {"Sell", TransactionType::Sold},
        {"Dividend", TransactionType::CashDividend},
        {"Reinvest", TransactionType::DividendShares},
        {"Fee", TransactionType::FeeCash},
    };
    for (const auto& [word, type] : others) {
        words.set(QString::fromLatin1(word), type);
    }
    return words;
}

std::optional<TransactionType> TypeWords::typeOf(const QString& word) const {
    return m_types.value(keyOf(word), std::nullopt);
}

void TypeWords::set(const QString& word, std::optional<TransactionType> type) {
    m_types.insert(keyOf(word), type);
}

QString TypeWords::keyOf(const QString& word) {
    return word.simplified().toLower();
}
