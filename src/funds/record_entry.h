#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "funds/fund_database.h"
#include "state/dialog_texts.h"

// What the entry row holds when it is stored.
struct EntryRow {
    std::optional<TransactionType> type;      // none while the type list is empty
    QString dateText;                         // the trade-date box as typed
    Money price, shares, fees, cashDividend;  // as typed: shares are never negative here
};

// Checks the row in the order the user is told: a type, a date, a readable date, the figures
// that the type requires. Returns Message::None when the row is accepted, else the refusing
// message; a correction (`correcting`) has its own message for figures that do not fit.
Message ValidateEntry(const EntryRow& row, bool correcting, const QLocale& locale = QLocale());

// Stores the row as a new record of `fund` (`correctedSlot` 0), or writes it back into the record
// in `correctedSlot`, which keeps its fund and type. The records are re-sorted by date and
// ChangedFlag set. Returns Message::None when stored, else the refusing message; a refusal changes
// nothing.
Message StoreEntry(FundDatabase& database, const EntryRow& row, int fund, int correctedSlot,
                   const QLocale& locale = QLocale());

// The entry row that shows a record to correct: the figures as the user typed them (shares
// positive again) and the date in its short form.
EntryRow correctionRowOf(const TransactionRecord& record, const QLocale& locale = QLocale());

// The record that a typed record number names among the records of `fund` in date order. The
// number is rounded to a whole one, halves to even (2.5 names record 2, 3.5 record 4).
struct FundRecordChoice {
    int slot = 0;    // 0: the text names no record of the fund
    int number = 0;  // the rounded record number
};
FundRecordChoice findFundRecord(const FundDatabase& database, int fund, const QString& typed);

// The answer of the fund-name dialog: "1" (cancelled) and an empty name add nothing.
enum class AddFundResult { Added, NothingTyped, LimitReached };
AddFundResult addFundNamed(FundDatabase& database, const QString& answer);
