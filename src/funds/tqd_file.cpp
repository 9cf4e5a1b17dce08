#include "funds/tqd_file.h"

#include <QFileInfo>
#include <optional>

#include "core/safe_file.h"

namespace {

// Far beyond any real database (600 short record lines and 18 names), and small enough that a
// wrong file, or a device that never ends, is refused before it fills memory.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

// The first fund name with a character the file cannot keep, and that character.
std::optional<TqdSaveResult> unkeptCharacter(const FundDatabase& database) {
    for (int k = 1; k <= database.fundCount(); ++k) {
        const QString name = database.fundName(k);
        for (const char32_t c : name.toUcs4()) {
            if (!tqdTextKeeps(c)) {
                return TqdSaveResult{SaveFailure::UnkeptCharacter, name, QString::fromUcs4(&c, 1),
                                     QString()};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

TqdResult readTqdFile(const QString& path, FundDatabase& database, QByteArray* fileBytes) {
    QByteArray bytes;
    if (const QString refusal = readRegularFile(path, MaxFileBytes, bytes); !refusal.isEmpty()) {
        database.reset();
        return {false, refusal};
    }
    // Read apart and put in place only at the end, so that running out of memory half-way
    // leaves the database as it was.
    FundDatabase read;
    read.setChangedFlag(database.changedFlag());
    TqdResult result = readTqd(bytes, read);
    if (result) {
        read.setDatabaseName(QFileInfo(path).fileName());
    }
    if (fileBytes != nullptr) {
        *fileBytes = bytes;
    }
    database = std::move(read);
    return result;
}

TqdSaveResult writeTqdFile(const QString& path, FundDatabase& database) {
    if (std::optional<TqdSaveResult> refusal = unkeptCharacter(database)) {
        return *refusal;
    }
    // Ready before the file is replaced, so that nothing after it can run out of memory.
    const QString name = QFileInfo(path).fileName();
    if (const FileWriteResult written = replaceFileWith(path, tqdBytes(database)); !written) {
        const SaveFailure failure = written.failure == WriteFailure::BadFileName
                                        ? SaveFailure::BadFileName
                                        : SaveFailure::Device;
        return {failure, QString(), QString(), written.systemError};
    }
    database.setDatabaseName(name);
    database.setChangedFlag(0);
    return {};
}
