// libFuzzer target for the round trip field by field: any input that reads is saved, and what
// the save wrote reads back to the same database, count by count, name by name and record field
// by field; saving that again writes the same bytes.
#include <cstddef>
#include <cstdint>

#include "funds/tqd_file.h"

namespace {

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

void requireSameRow(const FundDatabase& read, const FundDatabase& readBack, int row) {
    require(read.fundName(row) == readBack.fundName(row));
    require(read.fundNumberText(row) == readBack.fundNumberText(row));
}

void requireSameRecord(const TransactionRecord& read, const TransactionRecord& readBack) {
    require(read.fundNumber == readBack.fundNumber);
    require(read.sharePrice == readBack.sharePrice);
    require(read.shares == readBack.shares);
    require(read.fees == readBack.fees);
    require(read.cashDividend == readBack.cashDividend);
    require(read.bookValue == readBack.bookValue);
    require(read.type == readBack.type);
    require(read.tradeDate == readBack.tradeDate);
    require(read.recordNumber == readBack.recordNumber);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    FundDatabase read;
    if (!readTqd(bytes, read)) {
        return 0;
    }
    const QByteArray saved = tqdBytes(read);
    FundDatabase readBack;
    const TqdResult again = readTqd(saved, readBack);
    require(bool(again) && again.ignoredLines == 0);

    require(read.fundCount() == readBack.fundCount());
    require(read.recordCount() == readBack.recordCount());
    for (int k = 1; k <= read.fundCount(); ++k) {
        requireSameRow(read, readBack, k);
        require(read.fundRecordCount(k) == readBack.fundRecordCount(k));
    }
    requireSameRow(read, readBack, FundDatabase::AllRecordsRow);
    for (int r = 1; r <= read.recordCount(); ++r) {
        requireSameRecord(read.record(r), readBack.record(r));
    }
    require(tqdBytes(readBack) == saved);
    return 0;
}
