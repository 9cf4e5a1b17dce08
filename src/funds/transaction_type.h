#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/money.h"

// The six kinds of transaction a record can hold.
enum class TransactionType : std::uint8_t {
    Bought,
    Sold,
    CashDividend,
    DividendShares,
    FeeCash,
    UnitFee,
};

// The order in which the entry list offers the types.
inline constexpr std::array<TransactionType, 6> TransactionTypesInListOrder = {
    TransactionType::Bought,         TransactionType::Sold,    TransactionType::CashDividend,
    TransactionType::DividendShares, TransactionType::FeeCash, TransactionType::UnitFee,
};

QString displayNameOf(TransactionType type);  // "Dividend Shares"
QString letterOf(TransactionType type);       // "D", what a record stores and the file holds
QLatin1StringView shortNameOf(TransactionType type);  // "Div/Shrs. ", always 10 characters
std::optional<TransactionType> typeFromLetter(const QString& letter);
std::optional<TransactionType> typeFromDisplayName(const QString& displayName);

// Whether the entered figures are a valid entry of the type: each of price, shares, fees and
// cash dividend must be greater than 0 or exactly 0 as the type requires (fees of a purchase or
// sale are not tested).
bool valuesFitType(TransactionType type, Money price, Money shares, Money fees, Money cashDividend);

// Shares and book value as a record of the type stores them: Sold and Unit Fee negate the
// shares; a positive book value is cash paid out, a negative one cash received, 0 no cash.
// Throws OverflowError when price times shares leaves the Money range.
struct StoredAmounts {
    Money shares;
    Money bookValue;
};
StoredAmounts storedAmountsOf(TransactionType type, Money price, Money shares, Money fees,
                              Money cashDividend);
