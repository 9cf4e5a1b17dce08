#include "funds/report_csv.h"

#include "core/csv_writer.h"
#include "funds/current_value.h"
#include "funds/fund_database.h"
#include "funds/record_listing.h"
#include "state/program_state.h"

QString recordsDisplayCsv(const FundDatabase& database, int activeFund) {
    QString csv = csvRow({"Fund", "Transaction", "Trade date", "Share price", "Shares", "Fees",
                          "Dividend shares", "Cash dividend", "Book value"});
    const bool allFunds = activeFund == FundDatabase::AllRecordsRow;
    const int first = allFunds ? 1 : activeFund;
    const int last = allFunds ? database.fundCount() : activeFund;
    for (int fund = first; fund <= last; ++fund) {
        for (int slot = 1; slot <= database.recordCount(); ++slot) {
            const TransactionRecord& record = database.record(slot);
            if (record.fundNumber != fund) {
                continue;
            }
            csv += csvRow({database.fundName(fund), displayNameOf(record.type),
                           csvDate(record.tradeDate), csvNumber(record.sharePrice),
                           csvNumber(record.shares), csvNumber(record.fees),
                           csvNumber(divUnitValueOf(record)), csvNumber(record.cashDividend),
                           csvNumber(record.bookValue)});
        }
    }
    return csv;
}

QString currentValueCsv(const FundDatabase& database, const MoneyTable& fundValues) {
    using namespace FundValues;
    QString csv = csvRow({"Fund", "Shares", "Book value", "Current price", "Current total",
                          "Gain/Loss", "Gain/Loss %", "% of total"});
    const auto figure = [&](int row, int column) { return csvNumber(fundValues.at(row, column)); };
    const Money total = fundValues.at(TotalsRow, CurrentValue);
    for (int fund = 1; fund <= database.fundCount(); ++fund) {
        csv += csvRow({database.fundName(fund), figure(fund, Shares), figure(fund, BookValue),
                       figure(fund, Price), figure(fund, CurrentValue), figure(fund, Gain),
                       figure(fund, GainPercent),
                       csvNumber(shareOfTotal(fundValues.at(fund, CurrentValue), total))});
    }
    return csv + csvRow({"Total", figure(TotalsRow, Shares), figure(TotalsRow, BookValue),
                         QString(), figure(TotalsRow, CurrentValue), figure(TotalsRow, Gain),
                         figure(TotalsRow, GainPercent), csvNumber(Money::fromInteger(100))});
}
