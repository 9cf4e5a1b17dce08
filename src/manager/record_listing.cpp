#include "manager/record_listing.h"

#include "manager/fund_database.h"
#include "shell/formatting.h"

namespace {

const QString Heading1 = QStringLiteral(
    "Trans-         Trade       Share      Number      Comm/   Div/Unit       Cash        Book    "
    "Rec");
const QString Heading2 = QStringLiteral(
    "action          Date       Price      Shares       Fees      Value      Div'd       Value    "
    "No.");
const QString Underscores = QString(96, u'_');
const QString TotalLabel = QStringLiteral("Total:") + QString(25, u' ');

}  // namespace

// Worked out at each call from price and shares, not read from a stored field: 5 dividend shares
// at 10.00 give 50.00.
Money divUnitValueOf(const TransactionRecord& record) {
    const bool sharesOnly =
        record.type == TransactionType::DividendShares || record.type == TransactionType::UnitFee;
    return sharesOnly ? record.sharePrice * record.shares : Money();
}

FundTotals totalsOfFund(const FundDatabase& database, int fund) {
    FundTotals totals;
    // Slots run from 1 to recordCount() inclusive and hold the records of every fund mixed, hence
    // the test. A fund without records gets zero totals.
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        const TransactionRecord& record = database.record(slot);
        if (record.fundNumber == fund) {
            totals.shares += record.shares;
            totals.fees += record.fees;
            totals.divUnitValue += divUnitValueOf(record);
            totals.cashDividend += record.cashDividend;
            totals.bookValue += record.bookValue;
        }
    }
    return totals;
}

QString recordColumns(const TransactionRecord& record, const QLocale& locale) {
    QString line;
    line.reserve(96);
    line += shortNameOf(record.type);
    line += reportField(record.tradeDate, "Short Date", 10, locale);
    line += reportField(record.sharePrice, "###,###.0000", 12);
    line += reportField(record.shares, "###,###.0000", 12);
    line += reportField(record.fees, "##,###.00", 11);
    line += reportField(divUnitValueOf(record), "##,###.00", 11);
    line += reportField(record.cashDividend, "##,###.00", 11);
    line += reportField(record.bookValue, "####,,###.00", 13);
    return line;
}

QString ListFundRecords(const FundDatabase& database, int fund, const QLocale& locale) {
    QString text = Heading1 + LineBreak + Heading2 + LineBreak + Underscores + LineBreak;
    const FundTotals totals = totalsOfFund(database, fund);
    int number = 0;
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        const TransactionRecord& record = database.record(slot);
        if (record.fundNumber != fund) {
            continue;
        }
        ++number;
        text += recordColumns(record, locale) + reportField(number, "####", 6) + LineBreak;
    }
    text += Underscores + LineBreak + TotalLabel +
            reportField(totals.shares, "####,,###.0000", 13) +
            reportField(totals.fees, "###,,###.00", 11) +
            reportField(totals.divUnitValue, "###,,###.00", 11) +
            reportField(totals.cashDividend, "###,,###.00", 11) +
            reportField(totals.bookValue, "####,,###.00", 13);
    return text;
}
