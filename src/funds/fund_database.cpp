#include "funds/fund_database.h"

#include <algorithm>
#include <utility>

#include "core/number_patterns.h"

void FundDatabase::reset() {
    m_fundCount = 0;
    m_fundNames.fill(QString());
    m_recordCount = 0;
    m_records.fill(TransactionRecord());
    m_databaseName.clear();
}

QString FundDatabase::fundName(int row) const {
    if (row == AllRecordsRow) {
        return AllRecordsName;
    }
    return row >= 1 && row <= m_fundCount ? m_fundNames.at(row) : QString();
}

QString FundDatabase::fundNumberText(int row) const {
    if (row == AllRecordsRow) {
        return QString::number(AllRecordsRow);
    }
    return row >= 1 && row <= m_fundCount ? labelNumber(row) : QString();
}

bool FundDatabase::addFund(const QString& name) {
    if (m_fundCount >= MaxFunds) {
        return false;
    }
    m_fundNames.at(++m_fundCount) = name;
    return true;
}

bool FundDatabase::removeFund(int fund) {
    if (fund < 1 || fund > m_fundCount || fundRecordCount(fund) != 0) {
        return false;
    }
    // The fund sinks to the last row through the name sort, which renumbers the records of the
    // funds it passes; the last row then holds no records and can go.
    m_sinkingFund = fund;
    SortFundsByName(*this);
    m_sinkingFund = 0;
    m_fundNames.at(m_fundCount--).clear();
    return true;
}

bool FundDatabase::storable(const TransactionRecord& record) const {
    // The file holds years of four digits.
    const int year = record.tradeDate.year();
    return record.fundNumber >= 1 && record.fundNumber <= m_fundCount &&
           record.tradeDate.isValid() && year >= 1 && year <= 9999;
}

bool FundDatabase::loadRecord(const TransactionRecord& record) {
    if (m_recordCount >= MaxRecords || !storable(record)) {
        return false;
    }
    ++m_recordCount;
    m_records.at(m_recordCount) = record;
    m_records.at(m_recordCount).recordNumber = m_recordCount;
    return true;
}

bool FundDatabase::addRecord(const TransactionRecord& record) {
    if (!loadRecord(record)) {
        return false;
    }
    m_changedFlag = 1;
    SortRecordsByDate(*this);
    return true;
}

bool FundDatabase::replaceRecord(int slot, const TransactionRecord& record) {
    if (slot < 1 || slot > m_recordCount || !storable(record)) {
        return false;
    }
    m_records.at(slot) = record;
    m_changedFlag = 1;
    SortRecordsByDate(*this);
    return true;
}

bool FundDatabase::removeRecord(int slot) {
    if (slot < 1 || slot > m_recordCount) {
        return false;
    }
    // A date after every other record's sends this one to the last slot, whatever the others
    // hold, and the shell sort keeps their order as it would for any other change.
    QDate latest = m_records.at(1).tradeDate;
    for (int r = 2; r <= m_recordCount; ++r) {
        latest = std::max(latest, m_records.at(r).tradeDate);
    }
    m_records.at(slot).tradeDate = latest.addDays(1);
    SortRecordsByDate(*this);
    m_records.at(m_recordCount--) = TransactionRecord();
    m_changedFlag = 1;
    return true;
}

int FundDatabase::fundRecordCount(int fund) const {
    int count = 0;
    for (int r = 1; r <= m_recordCount; ++r) {
        count += m_records.at(r).fundNumber == fund ? 1 : 0;
    }
    return count;
}

int FundDatabase::slotOfFundRecord(int fund, int n) const {
    int count = 0;
    for (int r = 1; r <= m_recordCount; ++r) {
        if (m_records.at(r).fundNumber == fund && ++count == n) {
            return r;
        }
    }
    return 0;
}

FundDatabase& fundDatabase() {
    static FundDatabase database;
    return database;
}

namespace {

// The shell sort both sorts share: halving gaps, and an inner loop that stops as soon as a pair
// is in order, so equal keys are never exchanged directly. `outOfOrder(j, k)` says whether row j
// must come after row k; `exchange(j, k)` swaps them.
template <typename OutOfOrder, typename Exchange>
void shellSort(int n, OutOfOrder outOfOrder, Exchange exchange) {
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= n - 1; ++i) {
            for (int j = i - gap + 1; j >= 1; j -= gap) {
                if (!outOfOrder(j, j + gap)) {
                    break;
                }
                exchange(j, j + gap);
            }
        }
    }
}

}  // namespace

void SortRecordsByDate(FundDatabase& database) {
    auto& records = database.m_records;
    shellSort(
        database.m_recordCount,
        [&](int j, int k) { return records.at(j).tradeDate > records.at(k).tradeDate; },
        [&](int j, int k) { std::swap(records.at(j), records.at(k)); });
    for (int r = 1; r <= database.m_recordCount; ++r) {
        records.at(r).recordNumber = std::int16_t(r);
    }
}

void SortFundsByName(FundDatabase& database) {
    auto& names = database.m_fundNames;
    int& sinking = database.m_sinkingFund;
    const auto outOfOrder = [&](int j, int k) {
        if (j == sinking || k == sinking) {
            return j == sinking;
        }
        return QString::compare(names.at(j), names.at(k), Qt::CaseSensitive) > 0;
    };
    const auto exchange = [&](int a, int b) {
        std::swap(names.at(a), names.at(b));
        sinking = sinking == a ? b : sinking == b ? a : sinking;
        for (int r = 1; r <= database.m_recordCount; ++r) {
            auto& fund = database.m_records.at(r).fundNumber;
            fund = fund == a ? std::int16_t(b) : fund == b ? std::int16_t(a) : fund;
        }
    };
    shellSort(database.m_fundCount, outOfOrder, exchange);
}

bool TypeNameOf(const TransactionRecord& record, QString& typeShortName, QString& typeLetter) {
    bool applies = false;
    switch (record.type) {
        case TransactionType::Bought:
        case TransactionType::Sold:
            applies = true;
            break;
        case TransactionType::FeeCash:
        case TransactionType::CashDividend:
            applies = record.sharePrice.isZero();
            break;
        case TransactionType::UnitFee:
            applies = record.sharePrice > Money();
            break;
        case TransactionType::DividendShares:
            applies = record.bookValue.isZero();
            break;
    }
    if (applies) {
        typeShortName = shortNameOf(record.type);
        typeLetter = letterOf(record.type);
    }
    return applies;
}
