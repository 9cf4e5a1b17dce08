#include "funds/record_entry.h"

#include "core/dates.h"
#include "funds/entry_date.h"
#include "funds/record_listing.h"

Message ValidateEntry(const EntryRow& row, bool correcting, const QLocale& locale) {
    if (!row.type) {
        return Message::NoTransactionType;
    }
    if (row.dateText.isEmpty()) {
        return Message::MustHaveADate;
    }
    // The date box refuses an unreadable date when it is left, but a row can be stored without
    // leaving it; an unreadable date must never reach a record.
    if (!readEntryDate(row.dateText, locale).isValid()) {
        return Message::CorrectDateFormat;
    }
    if (!valuesFitType(*row.type, row.price, row.shares, row.fees, row.cashDividend)) {
        return correcting ? Message::RecordNotCorrected : Message::RecordNotSaved;
    }
    return Message::None;
}

Message StoreEntry(FundDatabase& database, const EntryRow& row, int fund, int correctedSlot,
                   const QLocale& locale) {
    const bool correcting = correctedSlot != 0;
    if (const Message refusal = ValidateEntry(row, correcting, locale); refusal != Message::None) {
        return refusal;
    }
    if (!correcting && database.recordCount() >= FundDatabase::MaxRecords) {
        return Message::RecordLimit;
    }
    if (correcting && (correctedSlot < 1 || correctedSlot > database.recordCount())) {
        return Message::NotAValidRecordNumber;
    }

    TransactionRecord record;
    if (correcting) {
        record = database.record(correctedSlot);
        fund = record.fundNumber;
    }
    record.fundNumber = std::int16_t(fund);
    record.type = correcting ? record.type : *row.type;
    record.tradeDate = readEntryDate(row.dateText, locale);
    record.sharePrice = row.price;
    record.fees = row.fees;
    record.cashDividend = row.cashDividend;

    // Worked on a copy, so that figures too large for a book value or for the fund's listing
    // leave the database as it was.
    FundDatabase changed = database;
    try {
        const StoredAmounts amounts =
            storedAmountsOf(record.type, row.price, row.shares, row.fees, row.cashDividend);
        record.shares = amounts.shares;
        record.bookValue = amounts.bookValue;
        const bool stored =
            correcting ? changed.replaceRecord(correctedSlot, record) : changed.addRecord(record);
        if (!stored) {
            return correcting ? Message::NotAValidRecordNumber : Message::ActiveFundNotChosen;
        }
        totalsOfFund(changed, fund);
    } catch (const OverflowError&) {
        return Message::WrongOrMissingEntry;
    }
    database = changed;
    return Message::None;
}

EntryRow correctionRowOf(const TransactionRecord& record, const QLocale& locale) {
    EntryRow row;
    row.type = record.type;
    row.dateText = FormatPattern(record.tradeDate, "Short Date", locale);
    row.price = record.sharePrice;
    row.shares = record.shares < Money() ? -record.shares : record.shares;
    row.fees = record.fees;
    row.cashDividend = record.cashDividend;
    return row;
}

FundRecordChoice findFundRecord(const FundDatabase& database, int fund, const QString& typed) {
    FundRecordChoice choice;
    try {
        choice.number = toInt16(ReadNumber(typed));
    } catch (const OverflowError&) {
        return {};
    }
    choice.slot = choice.number >= 1 ? database.slotOfFundRecord(fund, choice.number) : 0;
    return choice;
}

AddFundResult addFundNamed(FundDatabase& database, const QString& answer) {
    if (answer.isEmpty() || answer == QLatin1String("1")) {
        return AddFundResult::NothingTyped;
    }
    return database.addFund(answer) ? AddFundResult::Added : AddFundResult::LimitReached;
}
