#include "funds/transaction_type.h"

namespace {

struct TypeNames {
    const char* displayName;
    const char* letter;
    const char* shortName;
};

const TypeNames& namesOf(TransactionType type) {
    static constexpr std::array<TypeNames, 6> names = {{
        {"Bought", "B", "Bought    "},
        {"Sold", "S", "Sold      "},
        {"Cash Dividend", "C", "Cash Div. "},
        {"Dividend Shares", "D", "Div/Shrs. "},
        {"Fee Cash", "F", "Fee Cash  "},
        {"Unit Fee", "U", "Unit Fee  "},
    }};
    return names.at(static_cast<std::size_t>(type));
}

// What a value column requires of an entry.
enum class Need { Positive, Zero, Any };

bool meets(Money value, Need need) {
    switch (need) {
        case Need::Positive:
            return value > Money();
        case Need::Zero:
            return value.isZero();
        case Need::Any:
            return true;
    }
    return false;
}

}  // namespace

QString displayNameOf(TransactionType type) {
    return QString::fromLatin1(namesOf(type).displayName);
}
QString letterOf(TransactionType type) {
    return QString::fromLatin1(namesOf(type).letter);
}
QLatin1StringView shortNameOf(TransactionType type) {
    return QLatin1StringView(namesOf(type).shortName);
}

std::optional<TransactionType> typeFromLetter(const QString& letter) {
    for (const TransactionType type : TransactionTypesInListOrder) {
        if (letter == QLatin1String(namesOf(type).letter)) {
            return type;
        }
    }
    return std::nullopt;
}

std::optional<TransactionType> typeFromDisplayName(const QString& displayName) {
    for (const TransactionType type : TransactionTypesInListOrder) {
        if (displayName == QLatin1String(namesOf(type).displayName)) {
            return type;
        }
    }
    return std::nullopt;
}

bool valuesFitType(TransactionType type, Money price, Money shares, Money fees,
                   Money cashDividend) {
    struct Row {
        Need price, shares, fees, cashDividend;
    };
    using enum Need;
    static constexpr std::array<Row, 6> rows = {{
        {Positive, Positive, Any, Zero},   // Bought
        {Positive, Positive, Any, Zero},   // Sold
        {Zero, Zero, Zero, Positive},      // Cash Dividend
        {Positive, Positive, Zero, Zero},  // Dividend Shares
        {Zero, Zero, Positive, Zero},      // Fee Cash
        {Positive, Positive, Zero, Zero},  // Unit Fee
    }};
    const Row& row = rows.at(static_cast<std::size_t>(type));
    return meets(price, row.price) && meets(shares, row.shares) && meets(fees, row.fees) &&
           meets(cashDividend, row.cashDividend);
}

StoredAmounts storedAmountsOf(TransactionType type, Money price, Money shares, Money fees,
                              Money cashDividend) {
    switch (type) {
        case TransactionType::Bought:
            return {shares, price * shares + fees};
        case TransactionType::Sold:
            return {-shares, price * -shares + fees};
        case TransactionType::CashDividend:
            return {shares, -cashDividend};
        case TransactionType::DividendShares:
            return {shares, Money()};
        case TransactionType::FeeCash:
            return {shares, fees};
        case TransactionType::UnitFee:
            return {-shares, Money()};
    }
    return {shares, Money()};
}
