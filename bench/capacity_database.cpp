#include "capacity_database.h"

void fillToCapacity(FundDatabase& database, int records, Dates dates) {
    database.reset();
    for (int k = 1; k <= FundDatabase::MaxFunds; ++k) {
        database.addFund(QStringLiteral("Fund %1 Growth and Income").arg(k, 2, 10, QChar('0')));
    }
    const TransactionType types[] = {TransactionType::Bought, TransactionType::DividendShares,
                                     TransactionType::Bought, TransactionType::CashDividend,
                                     TransactionType::Sold,   TransactionType::FeeCash,
                                     TransactionType::UnitFee};
    for (int r = 0; r < records; ++r) {
        const TransactionType type = types[r % 7];
        const bool cashOnly =
            type == TransactionType::CashDividend || type == TransactionType::FeeCash;
        const Money price = cashOnly ? Money() : Money::fromRaw(100000 + r * 1237);
        const Money entered = cashOnly ? Money() : Money::fromRaw(20000 + r * 331);
        const Money fees = type == TransactionType::FeeCash || type == TransactionType::Bought
                               ? Money::fromRaw(99500)
                               : Money();
        const Money cash = type == TransactionType::CashDividend ? Money::fromRaw(452500) : Money();
        const StoredAmounts stored = storedAmountsOf(type, price, entered, fees, cash);
        database.loadRecord({
            .fundNumber = std::int16_t(r % FundDatabase::MaxFunds + 1),
            .sharePrice = price,
            .shares = stored.shares,
            .fees = fees,
            .cashDividend = cash,
            .bookValue = stored.bookValue,
            .type = type,
            .tradeDate = QDate(1995, 1, 1)
                             .addDays(dates == Dates::InOrder ? r * 5 : (r * 7919) % 4000 / 3 * 3),
        });
    }
}
