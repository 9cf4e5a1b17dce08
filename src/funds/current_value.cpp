#include "funds/current_value.h"

#include <array>

#include "core/number_patterns.h"
#include "funds/fund_database.h"
#include "state/program_state.h"

namespace {

using namespace FundValues;

const QString Heading1 = QStringLiteral(
    "Fund      Number        Book     Current      Current       Gain/     Gain/      % 0f");
const QString Heading2 = QStringLiteral(
    "Name      Shares       Value       Price        Total       Loss$     Loss%     Total");
const QString Rule = QString(85, u'_');
constexpr int ComputedColumns[] = {Shares, BookValue,   CurrentValue,
                                   Gain,   GainPercent, NonSoldBookValue};

Money percentOf(Money gain, Money measure) {
    return Money::fromDouble(gain / measure * 100);
}

void sumFundHoldings(const FundDatabase& database, MoneyTable& table) {
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        const TransactionRecord& record = database.record(slot);
        const int fund = record.fundNumber;
        table.at(fund, Shares) += record.shares;
        table.at(fund, BookValue) += record.bookValue;
        if (record.type != TransactionType::Sold) {
            table.at(fund, NonSoldBookValue) += record.bookValue;
        }
    }
}

// A fund holding shares must have a price; one holding none needs no price.
bool pricesGiven(const FundDatabase& database, const MoneyTable& table) {
    for (int fund = 1; fund <= database.fundCount(); ++fund) {
        if (table.at(fund, Price) <= Money() && !table.at(fund, Shares).isZero()) {
            return false;
        }
    }
    return true;
}

void appendFundLine(QString& text, const MoneyTable& table, int fund) {
    const Money share =
        shareOfTotal(table.at(fund, CurrentValue), table.at(TotalsRow, CurrentValue));
    text += u"    ";
    appendReportField(text, table.at(fund, Shares), "####,,###.0000", 12);
    appendReportField(text, table.at(fund, BookValue), "####,,###.00", 12);
    appendReportField(text, table.at(fund, Price), "####,,###.00", 12);
    appendReportField(text, table.at(fund, CurrentValue), "####,,###.00", 13);
    appendReportField(text, table.at(fund, Gain), "####,,###.00", 12);
    appendReportField(text, table.at(fund, GainPercent), "#,###.00", 9);
    text += u'%';
    appendReportField(text, share, "#,###.00", 9);
    text += u'%';
    text += LineBreak;
    text += LineBreak;
}

void appendTotalsLine(QString& text, const MoneyTable& table) {
    text += u"Tot:";
    appendReportField(text, table.at(TotalsRow, Shares), "####,,###.0000", 12);
    appendReportField(text, table.at(TotalsRow, BookValue), "####,,###.00", 12);
    appendRSetField(text, {}, 12);
    appendReportField(text, table.at(TotalsRow, CurrentValue), "####,,###.00", 13);
    appendReportField(text, table.at(TotalsRow, Gain), "####,,###.00", 12);
    appendReportField(text, table.at(TotalsRow, GainPercent), "####,,###.00", 9);
    text += u'%';
    appendReportField(text, 100, "#,###.00", 9);
    text += u'%';
    text += LineBreak;
}

}  // namespace

int firstEmptyFund(const FundDatabase& database) {
    // One pass over the records, not one for each fund.
    std::array<bool, FundDatabase::MaxFunds + 1> named{};
    for (int slot = 1; slot <= database.recordCount(); ++slot) {
        const int fund = database.record(slot).fundNumber;
        if (fund >= 1 && fund <= FundDatabase::MaxFunds) {
            named[fund] = true;
        }
    }
    for (int fund = 1; fund <= database.fundCount(); ++fund) {
        if (!named[fund]) {
            return fund;
        }
    }
    return 0;
}

void clearComputedColumns(MoneyTable& table) {
    for (int row = 0; row < table.rowCount(); ++row) {
        for (const int column : ComputedColumns) {
            table.at(row, column) = Money();
        }
    }
}

Money gainPercentOf(Money gain, Money bookValue, Money nonSoldBookValue) {
    if (bookValue < HalfCent && !nonSoldBookValue.isZero()) {
        return percentOf(gain, nonSoldBookValue);
    }
    return bookValue.isZero() ? Money::fromInteger(100) : percentOf(gain, bookValue);
}

Money totalGainPercentOf(Money gain, Money bookValue, Money nonSoldBookValue) {
    // A fund's own rule, but a book value of exactly 0 gives 0 rather than 100.
    return bookValue.isZero() ? Money() : gainPercentOf(gain, bookValue, nonSoldBookValue);
}

Money shareOfTotal(Money currentValue, Money totalCurrentValue) {
    if (currentValue <= Money() || totalCurrentValue.isZero()) {
        return Money();
    }
    // Hundredths of a percent, cut towards minus infinity as a whole part is; computed on the
    // exact amounts, so 29 of 100 is 29.00, not the 28.99 of a binary fraction.
    using Wide = __int128;
    const Wide numerator = Wide(currentValue.raw()) * 10000;
    const Wide denominator = totalCurrentValue.raw();
    Wide hundredths = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) {
        --hundredths;
    }
    return Money::fromRaw(std::int64_t(hundredths) * (Money::Scale / 100));
}

Message calculateCurrentValues(const FundDatabase& database, MoneyTable& table,
                               ChartHandOver& chart, QString& report) {
    report.clear();
    clearComputedColumns(table);
    chart.chartPointCount = 0;  // nothing to chart until a report is built
    try {
        sumFundHoldings(database, table);
        if (!pricesGiven(database, table)) {
            clearComputedColumns(table);
            return Message::MissingEntryOrZero;
        }
        report = CurrentValueReport(database, table, chart);
    } catch (const OverflowError&) {
        clearComputedColumns(table);
        report.clear();
        return Message::ValueBeyondRange;
    }
    return Message::None;
}

QString CurrentValueReport(const FundDatabase& database, MoneyTable& table, ChartHandOver& chart) {
    const int funds = database.fundCount();
    for (int fund = 1; fund <= funds; ++fund) {
        const Money value = table.at(fund, Price) * table.at(fund, Shares);
        const Money gain = value - table.at(fund, BookValue);
        table.at(fund, CurrentValue) = value;
        table.at(fund, Gain) = gain;
        table.at(fund, GainPercent) =
            gainPercentOf(gain, table.at(fund, BookValue), table.at(fund, NonSoldBookValue));
        for (const int column : {CurrentValue, Shares, BookValue, Gain, NonSoldBookValue}) {
            table.at(TotalsRow, column) += table.at(fund, column);
        }
    }
    table.at(TotalsRow, GainPercent) =
        totalGainPercentOf(table.at(TotalsRow, Gain), table.at(TotalsRow, BookValue),
                           table.at(TotalsRow, NonSoldBookValue));

    QString text;
    text.reserve(3 * 87 + funds * 180 + 2 * 87);
    for (const QString& line : {Heading1, Heading2, Rule}) {
        text += line;
        text += LineBreak;
    }
    for (int fund = 1; fund <= funds; ++fund) {
        text += database.fundName(fund);
        text += LineBreak;
        appendFundLine(text, table, fund);
    }
    text += Rule;
    text += LineBreak;
    appendTotalsLine(text, table);
    chart.chartPointCount = std::int16_t(funds);
    return text;
}

QString currentValueHelpText() {
    return QStringLiteral(
               "Type the current share price or whatif price beside each fund name then click "
               "Calculate.") +
           LineBreak + LineBreak + QStringLiteral("For DtaSampl enter ") +
           QStringLiteral("20.00 for all current price inputs. ");
}
