#include "funds/csv_commands.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "funds/csv_reader.h"
#include "funds/tqd_file.h"
#include "funds/trade_export.h"
#include "funds/trade_import.h"

namespace {

void tell(std::FILE* stream, const QString& text) {
    std::fputs((text + u'\n').toUtf8().constData(), stream);
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Reads the database, or tells why not.
bool readDatabase(const QString& path, FundDatabase& database) {
    if (const TqdResult read = readTqdFile(path, database); !read) {
        tell(stderr, QStringLiteral("fennimar: %1 cannot be read as a database file: %2")
                         .arg(shown(path), read.reason));
        return false;
    }
    return true;
}

QString saveFailureText(const TqdSaveResult& saved) {
    switch (saved.failure) {
        case SaveFailure::UnkeptCharacter:
            return QStringLiteral("the fund name %1 holds a character the file cannot keep")
                .arg(saved.fundName);
        case SaveFailure::BadFileName:
        case SaveFailure::Device:
        case SaveFailure::None:
            break;
    }
    return saved.systemError;
}

}  // namespace

int importTradesCommand(const QString& tradesPath, const QString& databasePath, bool skipBad) {
    QString text;
    if (const QString failure = readCsvFile(tradesPath, text); !failure.isEmpty()) {
        tell(stderr,
             QStringLiteral("fennimar: cannot read %1: %2").arg(shown(tradesPath), failure));
        return EXIT_FAILURE;
    }
    FundDatabase database;
    if (QFileInfo::exists(databasePath) && !readDatabase(databasePath, database)) {
        return EXIT_FAILURE;
    }

    const TradeImport import = planTradeImport(database, text, recogniseTradeSettings(text));
    const QString tradesName = QFileInfo(tradesPath).fileName();
    int refused = 0;
    for (const TradeLine& line : import.lines) {
        if (!line.stores()) {
            tell(stderr,
                 QStringLiteral("%1:%2: %3").arg(tradesName).arg(line.line).arg(line.refusal));
            ++refused;
        }
    }
    const QString nothingStored =
        QStringLiteral(" Nothing was stored; %1 is unchanged.").arg(shown(databasePath));
    if (!import.limitRefusal.isEmpty()) {
        tell(stderr, "fennimar: " + import.limitRefusal + nothingStored);
        return EXIT_FAILURE;
    }
    if (refused > 0 && !skipBad) {
        tell(stderr, QStringLiteral("fennimar: %1 of %2 lines refused.%3 With --skip-bad the "
                                    "good lines are stored.")
                         .arg(refused)
                         .arg(import.lines.size())
                         .arg(nothingStored));
        return EXIT_FAILURE;
    }
    if (import.storedLines == 0) {
        tell(stderr, QStringLiteral("fennimar: %1 holds no trade to store.%2")
                         .arg(shown(tradesPath), nothingStored));
        return EXIT_FAILURE;
    }

    FundDatabase result = import.result;
    // As the manager saves it: the funds in name order.
    SortFundsByName(result);
    if (const TqdSaveResult saved = writeTqdFile(databasePath, result); !saved) {
        tell(stderr, QStringLiteral("fennimar: not saved to %1: %2.%3")
                         .arg(shown(databasePath), saveFailureText(saved), nothingStored));
        return EXIT_FAILURE;
    }
    QString stored =
        QStringLiteral("Stored %1 records in %2.").arg(import.storedLines).arg(shown(databasePath));
    if (!import.newFunds.isEmpty()) {
        stored += QStringLiteral(" New funds: %1.").arg(import.newFunds.join(QStringLiteral(", ")));
    }
    tell(stdout, stored);
    return EXIT_SUCCESS;
}

int exportTradesCommand(const QString& databasePath) {
    FundDatabase database;
    if (!readDatabase(databasePath, database)) {
        return EXIT_FAILURE;
    }
    const QByteArray csv = tradesCsv(database).toUtf8();
    const bool written = std::fwrite(csv.constData(), 1, std::size_t(csv.size()), stdout) ==
                             std::size_t(csv.size()) &&
                         std::fflush(stdout) == 0;
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
