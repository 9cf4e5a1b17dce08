#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "funds/csv_dialect.h"
#include "funds/fund_database.h"
#include "funds/trade_columns.h"

// How the lines of a trade file are read.
struct TradeImportSettings {
    CsvDialect dialect;
    ColumnMapping columns;
    TypeWords typeWords = TypeWords::standard();
};

// The settings recognised from the file's text: the separator, a header row and the columns it
// names (the export's order without one), the date order (the locale's when the dates do not
// tell) and the decimal separator of the figure columns.
TradeImportSettings recogniseTradeSettings(const QString& text, const QLocale& locale = QLocale());

// One line of the file and what becomes of it.
struct TradeLine {
    int line = 0;  // of the file, from 1
    QStringList fields;
    QString fundName;
    bool newFund = false;      // the database has no fund of the name
    TransactionRecord record;  // what it stores (type, date and figures); fund number unset
    QString refusal;           // why it is not stored; empty when it is

    bool stores() const { return refusal.isEmpty(); }
};

// What importing the file would do to a database, worked out on a copy.
struct TradeImport {
    QStringList header;  // the header row's fields; empty without one
    QList<TradeLine> lines;
    QStringList newFunds;  // to be added, in the order the file first names them
    int storedLines = 0;
    // The limits of funds or records that the good lines pass; then nothing may be stored.
    QString limitRefusal;
    FundDatabase result;  // the database with every good line stored

    bool canStore() const { return limitRefusal.isEmpty() && storedLines > 0; }
};

// Each line is checked and stored on the copy as typed entry checks and stores a record: the
// fund named (added when new), the type its word stands for, the date, the figures; the records
// end sorted by date as typed entry leaves them.
TradeImport planTradeImport(const FundDatabase& database, const QString& text,
                            const TradeImportSettings& settings);
