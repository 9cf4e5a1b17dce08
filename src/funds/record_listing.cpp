#include "funds/record_listing.h"

#include "core/dates.h"
#include "funds/fund_database.h"

namespace {

const QString Heading1 = QStringLiteral(
    "Trans-         Trade       Share      Number      Comm/   Div/Unit       Cash        Book    "
    "Rec");
const QString Heading2 = QStringLiteral(
    "action          Date       Price      Shares       Fees      Value      Div'd       Value    "
    "No.");
const QString Underscores = QString(96, u'_');
const QString TotalLabel = QStringLiteral("Total:") + QString(25, u' ');
constexpr int ListingLineLength = 98;  // 96 columns and the line break

}  // namespace

Money divUnitValueOf(const TransactionRecord& record) {
    const bool sharesOnly =
        record.type == TransactionType::DividendShares || record.type == TransactionType::UnitFee;
    return sharesOnly ? record.sharePrice * record.shares : Money();
}

FundTotals totalsOfFund(const FundDatabase& database, int fund) {
    FundTotals totals;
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

void appendRecordColumns(QString& text, const TransactionRecord& record, const QLocale& locale) {
    text += shortNameOf(record.type);
    appendReportField(text, record.tradeDate, "Short Date", 10, locale);
    appendReportField(text, record.sharePrice, "###,###.0000", 12);
    appendReportField(text, record.shares, "###,###.0000", 12);
    appendReportField(text, record.fees, "##,###.00", 11);
    appendReportField(text, divUnitValueOf(record), "##,###.00", 11);
    appendReportField(text, record.cashDividend, "##,###.00", 11);
    appendReportField(text, record.bookValue, "####,,###.00", 13);
}

QString ListFundRecords(const FundDatabase& database, int fund, const QLocale& locale) {
    const FundTotals totals = totalsOfFund(database, fund);
    int records = 0;
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        records += database.record(slot).fundNumber == fund ? 1 : 0;
    }
    QString text;
    text.reserve((records + 6) * ListingLineLength);
    for (const QString& line : {Heading1, Heading2, Underscores}) {
        text += line;
        text += LineBreak;
    }
    int number = 0;
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        const TransactionRecord& record = database.record(slot);
        if (record.fundNumber == fund) {
            appendRecordColumns(text, record, locale);
            appendReportField(text, ++number, "####", 6);
            text += LineBreak;
        }
    }
    text += Underscores;
    text += LineBreak;
    text += TotalLabel;
    appendReportField(text, totals.shares, "####,,###.0000", 13);
    appendReportField(text, totals.fees, "###,,###.00", 11);
    appendReportField(text, totals.divUnitValue, "###,,###.00", 11);
    appendReportField(text, totals.cashDividend, "###,,###.00", 11);
    appendReportField(text, totals.bookValue, "####,,###.00", 13);
    return text;
}
