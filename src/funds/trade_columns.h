#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "funds/transaction_type.h"

// What a column of a trade file holds.
enum class TradeColumn { Date, Fund, Type, Price, Shares, Fees, CashDividend };
inline constexpr std::array<TradeColumn, 7> TradeColumns = {
    TradeColumn::Date,   TradeColumn::Fund, TradeColumn::Type,         TradeColumn::Price,
    TradeColumn::Shares, TradeColumn::Fees, TradeColumn::CashDividend,
};

// "Cash dividend"
QString captionOf(TradeColumn column);

// The file's column (from 0) that holds each of TradeColumns; -1 where none does.
struct ColumnMapping {
    std::array<int, TradeColumns.size()> columns{-1, -1, -1, -1, -1, -1, -1};

    int& operator[](TradeColumn column) { return columns.at(std::size_t(column)); }
    int operator[](TradeColumn column) const { return columns.at(std::size_t(column)); }
    bool operator==(const ColumnMapping&) const = default;
};

// What a header field names by its words: date; fund, security or name; type, action or
// transaction; shares, quantity or units; price; fees or commission; dividend or amount. A field
// with words of several ("Price per share") names the first of date, type, price, fees, dividend,
// shares, fund.
std::optional<TradeColumn> columnNamedBy(const QString& headerField);

// The columns the header names, each taken by the first field that names it. `recognised` tells
// how many it named; a row naming fewer than two is taken for a trade line, not a header.
ColumnMapping mappingFromHeader(const QStringList& header, int* recognised = nullptr);

// The columns in the order the export writes them, for a file without a header row.
ColumnMapping exportColumnOrder();

// The words of a file's type column and the transaction type each stands for. Case and runs of
// blanks do not matter.
class TypeWords {
public:
    // Buy and Bought, Sell and Sold, Cash dividend and Dividend, Dividend shares and Reinvest,
    // Fee cash and Fee, Unit fee; and each type's name and letter.
    static TypeWords standard();

    std::optional<TransactionType> typeOf(const QString& word) const;
    // Sets what the word stands for; none makes lines with it refused.
    void set(const QString& word, std::optional<TransactionType> type);

    bool operator==(const TypeWords&) const = default;

private:
    static QString keyOf(const QString& word);
    QMap<QString, std::optional<TransactionType>> m_types;
};
