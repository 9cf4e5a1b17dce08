#include "funds/trade_export.h"

#include "core/csv_writer.h"

QString tradesCsv(const FundDatabase& database) {
    QString csv =
        csvRow({"Date", "Fund", "Type", "Price", "Shares", "Fees", "Dividend", "Book value"});
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        const TransactionRecord& record = database.record(slot);
        const Money typedShares = record.shares < Money() ? -record.shares : record.shares;
        csv += csvRow({csvDate(record.tradeDate), database.fundName(record.fundNumber),
                       displayNameOf(record.type), csvNumber(record.sharePrice),
                       csvNumber(typedShares), csvNumber(record.fees),
                       csvNumber(record.cashDividend), csvNumber(record.bookValue)});
    }
    return csv;
}
