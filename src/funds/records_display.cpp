#include "funds/records_display.h"

#include "core/number_patterns.h"
#include "funds/fund_database.h"
#include "funds/record_listing.h"

namespace {

const QString Heading1 = QStringLiteral(
    "Trans-         Trade       Share      Number       Comm     "
    " Div'd       Cash         Book");
const QString Heading2 = QStringLiteral(
    "action          Date       Price      Shares       Fees     "
    "Shares      Div'd        Value");
const QString Rule = QString(90, u'_');
const QString FundTotalLabel = QStringLiteral("Total:").leftJustified(30);
const QString AllFundsTotalLabel = QStringLiteral("Total all funds:").leftJustified(30);
constexpr int NameLength = 40;

FundTotals& operator+=(FundTotals& sum, const FundTotals& fund) {
    sum.shares += fund.shares;
    sum.fees += fund.fees;
    sum.divUnitValue += fund.divUnitValue;
    sum.cashDividend += fund.cashDividend;
    sum.bookValue += fund.bookValue;
    return sum;
}

// The totals line's figures end under their columns; the fees total keeps four decimals.
void appendTotalsLine(QString& text, const QString& label, const FundTotals& totals) {
    text += label;
    appendReportField(text, totals.shares, "####,,###.0000", 14);
    appendReportField(text, totals.fees, "####,,###.0000", 11);
    appendReportField(text, totals.divUnitValue, "####,,###.00", 11);
    appendReportField(text, totals.cashDividend, "####,,###.00", 11);
    appendReportField(text, totals.bookValue, "####,,###.00", 13);
    text += LineBreak;
}

void appendFundBlock(QString& text, const FundDatabase& database, int fund,
                     const FundTotals& totals, const QLocale& locale) {
    text += QStringView(database.fundName(fund)).left(NameLength);
    text += LineBreak;
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        const TransactionRecord& record = database.record(slot);
        if (record.fundNumber == fund) {
            appendRecordColumns(text, record, locale);
            text += LineBreak;
        }
    }
    text += LineBreak;
    appendTotalsLine(text, FundTotalLabel, totals);
    text += u"Average cost per share = ";
    appendReportField(text, averageCostOf(totals), "####,,###.0000", 11);
    for (const QString& end : {LineBreak, Rule, LineBreak, LineBreak}) {
        text += end;
    }
}

}  // namespace

Money averageCostOf(const FundTotals& totals) {
    if (totals.shares <= HalfCent || totals.bookValue < HalfCent) {
        return Money();
    }
    return Money::fromDouble(totals.bookValue / totals.shares);
}

QString DisplayFundRecords(const FundDatabase& database, int activeFund, const QLocale& locale) {
    const bool allFunds = activeFund == FundDatabase::AllRecordsRow;
    QString text;
    // About a line of 92 characters per record and eight more per fund: one allocation.
    text.reserve(92 * (database.recordCount() + 8 * database.fundCount() + 5));
    for (const QString& line : {Heading1, Heading2, Rule}) {
        text += line;
        text += LineBreak;
    }
    FundTotals grandTotals;
    const int first = allFunds ? 1 : activeFund;
    const int last = allFunds ? database.fundCount() : activeFund;
    for (int fund = first; fund <= last; ++fund) {
        const FundTotals totals = totalsOfFund(database, fund);
        appendFundBlock(text, database, fund, totals, locale);
        grandTotals += totals;
    }
    if (allFunds) {
        appendTotalsLine(text, AllFundsTotalLabel, grandTotals);
    }
    return text;
}

QString displayHelpText() {
    return QStringLiteral("To show an individual fund. Double click on it.") + LineBreak +
           LineBreak + QStringLiteral("For all funds click the Display All Funds button.");
}
