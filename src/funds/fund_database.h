#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

#include "core/money.h"
#include "funds/transaction_type.h"

// Book values and share counts below this count as none in the average cost and percent rules.
inline constexpr Money HalfCent = Money::fromRaw(50);

// One dated transaction of one fund, its fields in file order.
struct TransactionRecord {
    std::int16_t fundNumber = 0;  // the fund's row, 1..FundCount
    Money sharePrice;             // not negative
    Money shares;                 // negative for Sold and Unit Fee
    Money fees;
    Money cashDividend;
    Money bookValue;
    TransactionType type = TransactionType::Bought;
    QDate tradeDate;
    std::int16_t recordNumber = 0;  // the record's slot; rebuilt by every date sort, never saved

    bool operator==(const TransactionRecord&) const = default;
};

// The funds and their records, all in memory. Funds are rows 1..fundCount() and a fund's number
// is its row; records are slots 1..recordCount(). Row 31 is the all-records row, not a fund.
class FundDatabase {
public:
    static constexpr std::int16_t MaxFunds = 18;
    static constexpr std::int16_t MaxRecords = 600;
    static constexpr std::int16_t AllRecordsRow = 31;
    static inline const QString AllRecordsName = QStringLiteral("All Records");

    // Empty: no funds, no records, no database name. ChangedFlag keeps its value.
    void reset();

    std::int16_t fundCount() const { return m_fundCount; }
    // Rows 1..fundCount() and AllRecordsRow; any other row is empty.
    QString fundName(int row) const;
    // The fund number as text: the label number of the row (" 1"), "31" for the all-records row.
    QString fundNumberText(int row) const;
    // Appends a fund as the last row, after the sorted ones; false when 18 funds exist already.
    bool addFund(const QString& name);
    // Removes a fund that has no records: the funds after it move up one row and their records
    // follow. False (and nothing changes) when the fund has records or is not a fund. Sorts the
    // funds by name as a side effect; ChangedFlag keeps its value.
    bool removeFund(int fund);

    std::int16_t recordCount() const { return m_recordCount; }
    // Slots 1..recordCount().
    const TransactionRecord& record(int slot) const { return m_records.at(slot); }
    // Stores a new record, re-sorts by date and sets ChangedFlag. False (nothing stored) when
    // 600 records exist already, or the record names no fund or has a date without a four-digit
    // year.
    bool addRecord(const TransactionRecord& record);
    // A correction: replaces the record in `slot`, re-sorts by date and sets ChangedFlag; false
    // as for addRecord or for a slot that holds no record.
    bool replaceRecord(int slot, const TransactionRecord& record);
    // Drops the record in `slot` through the date sort, so the others keep their date order;
    // sets ChangedFlag.
    bool removeRecord(int slot);
    // Appends a record as a file holds it: not sorted, numbered by its slot, ChangedFlag kept.
    // False as for addRecord.
    bool loadRecord(const TransactionRecord& record);

    // The records of one fund, in slot order: how many there are, and the slot of the n-th
    // (n from 1); 0 when there is no n-th record.
    int fundRecordCount(int fund) const;
    int slotOfFundRecord(int fund, int n) const;

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }

    // 1 after a record was added, corrected or deleted since the last save, else 0.
    std::int16_t changedFlag() const { return m_changedFlag; }
    void setChangedFlag(std::int16_t flag) { m_changedFlag = flag; }

private:
    friend void SortRecordsByDate(FundDatabase& database);
    friend void SortFundsByName(FundDatabase& database);

    bool storable(const TransactionRecord& record) const;

    std::int16_t m_fundCount = 0;
    std::array<QString, MaxFunds + 1> m_fundNames;  // row 0 unused
    std::int16_t m_recordCount = 0;
    std::array<TransactionRecord, MaxRecords + 1> m_records;  // slot 0 never holds a record
    QString m_databaseName;
    std::int16_t m_changedFlag = 0;
    int m_sinkingFund = 0;  // during removeFund: the row that sorts after every name
};

// The one database of the investment manager, alive for the whole run.
FundDatabase& fundDatabase();

// Puts records 1..recordCount() into trade date order with a shell sort of halving gaps and sets
// every record number to its slot. Not stable: same-day records keep the order this exact
// procedure leaves them in, which decides their record numbers.
void SortRecordsByDate(FundDatabase& database);

// Puts the funds into name order (by character code, so capitals first) with the same shell
// sort, rewriting the records' fund numbers so every record keeps its fund.
void SortFundsByName(FundDatabase& database);

// The short name and letter of a record's type for listings. Sets both and returns true when
// the record's letter and figures match its type; otherwise leaves both as they were.
bool TypeNameOf(const TransactionRecord& record, QString& typeShortName, QString& typeLetter);
