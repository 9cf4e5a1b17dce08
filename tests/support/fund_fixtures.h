#pragma once

#include <QDate>
#include <QStringList>

#include "funds/fund_database.h"

// A record as the entry row stores it: the type's rules decide stored shares and book value.
inline TransactionRecord enteredRecord(int fund, TransactionType type, QDate date, double price,
                                       double shares, double fees = 0, double cashDividend = 0) {
    const StoredAmounts stored =
        storedAmountsOf(type, Money::fromDouble(price), Money::fromDouble(shares),
                        Money::fromDouble(fees), Money::fromDouble(cashDividend));
    return TransactionRecord{
        .fundNumber = std::int16_t(fund),
        .sharePrice = Money::fromDouble(price),
        .shares = stored.shares,
        .fees = Money::fromDouble(fees),
        .cashDividend = Money::fromDouble(cashDividend),
        .bookValue = stored.bookValue,
        .type = type,
        .tradeDate = date,
    };
}

// A purchase whose price tells the records apart.
inline TransactionRecord purchase(int fund, QDate date, double price) {
    return enteredRecord(fund, TransactionType::Bought, date, price, 10);
}

inline void addFunds(FundDatabase& database, const QStringList& names) {
    for (const QString& name : names) {
        database.addFund(name);
    }
}
