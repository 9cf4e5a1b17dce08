#include "funds/database_backups.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <tuple>

#include "core/full_path.h"
#include "core/safe_file.h"

namespace {

// Far beyond any database; a larger file is no database the program wrote, but is kept all the
// same before it is replaced.
constexpr qint64 MaxBackupBytes = 64 * 1024 * 1024;

// Short enough that the name with its time and extension stays within a file name's length.
constexpr int NameCharacters = 60;

// The time part of a backup's name and, for a second backup within one second, its count.
const QRegularExpression& backupName() {
    static const QRegularExpression pattern(
        QStringLiteral("-(\\d{4}-\\d\\d-\\d\\dT\\d{6})(?:_(\\d+))?\\.TQD$"));
    return pattern;
}

struct BackupOrder {
    QString time;
    int count = 1;
    QString path;
    bool operator<(const BackupOrder& other) const {
        return std::tie(time, count) < std::tie(other.time, other.count);
    }
};

// The backups of the database at `databasePath`, oldest first.
std::vector<BackupOrder> backupOrder(const QString& databasePath) {
    const QDir folder(backupFolderOf(databasePath));
    std::vector<BackupOrder> backups;
    for (const QString& name : folder.entryList({QStringLiteral("*.TQD")}, QDir::Files)) {
        if (const QRegularExpressionMatch match = backupName().match(name); match.hasMatch()) {
            const int count = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
            backups.push_back({match.captured(1), count, folder.filePath(name)});
        }
    }
    std::sort(backups.begin(), backups.end());
    return backups;
}

}  // namespace

QString backupsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Fennimar/Backups");
}

QString backupFolderOf(const QString& databasePath) {
    const QString path = fullPathOf(databasePath);
    const QByteArray tag =
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return backupsFolder() + u'/' + QFileInfo(path).fileName().left(NameCharacters) + u' ' +
           QString::fromLatin1(tag);
}

QStringList backupsOf(const QString& databasePath) {
    QStringList paths;
    for (const BackupOrder& backup : backupOrder(databasePath)) {
        paths << backup.path;
    }
    return paths;
}

QString keepBackupOf(const QString& databasePath, const QDateTime& when) {
    if (!QFileInfo::exists(databasePath)) {
        return QString();
    }
    QByteArray bytes;
    if (const QString refusal = readRegularFile(databasePath, MaxBackupBytes, bytes);
        !refusal.isEmpty()) {
        return QStringLiteral("%1 cannot be read: %2")
            .arg(QDir::toNativeSeparators(databasePath), refusal);
    }
    const QString folder = backupFolderOf(databasePath);
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
    }
    // A backup made within the second of the newest, or by a clock set back since, still
    // comes after it: the oldest removed is never the one just made.
    BackupOrder next{when.toString(QStringLiteral("yyyy-MM-ddTHHmmss")), 1, QString()};
    if (const std::vector<BackupOrder> backups = backupOrder(databasePath);
        !backups.empty() && !(backups.back() < next)) {
        next = {backups.back().time, backups.back().count + 1, QString()};
    }
    const QString path =
        folder + u'/' + QFileInfo(databasePath).completeBaseName().left(NameCharacters) + u'-' +
        next.time + (next.count > 1 ? QStringLiteral("_%1").arg(next.count) : QString()) +
        QStringLiteral(".TQD");
    if (const FileWriteResult written = replaceFileWith(path, bytes); !written) {
        return QStringLiteral("%1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(path), written.systemError);
    }
    // No one may read the backup who may not read the database.
    QFile::setPermissions(path, QFileInfo(databasePath).permissions());
    QStringList backups = backupsOf(databasePath);
    while (backups.size() > BackupsKept) {
        QFile::remove(backups.takeFirst());
    }
    return QString();
}
