#pragma once

#include <QDate>
#include <QStringList>
#include <QTest>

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

// 18 funds and 600 records, the most a database holds: every record a purchase of one share.
inline void fillToCapacity(FundDatabase& database) {
    for (int k = 1; k <= FundDatabase::MaxFunds; ++k) {
        database.addFund(
            QStringLiteral("Capacity fund %1 growth and income").arg(k, 2, 10, QChar('0')));
    }
    for (int r = 0; r < FundDatabase::MaxRecords; ++r) {
        QVERIFY(database.loadRecord(enteredRecord(r % FundDatabase::MaxFunds + 1,
                                                  TransactionType::Bought,
                                                  QDate(2000, 1, 1).addDays(r), 12.5, 1, 0.25)));
    }
}

// A database of one fund, "Alpha", and `records` purchases on the first days of 2001.
inline FundDatabase onePurchaseFund(int records) {
    FundDatabase database;
    addFunds(database, {"Alpha"});
    for (int r = 1; r <= records; ++r) {
        database.addRecord(purchase(1, QDate(2001, 1, r), 10 + r));
    }
    return database;
}
