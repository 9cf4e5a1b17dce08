#include "core/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <tuple>

namespace {

// Whether a failed save is down to the name typed rather than to the device: the path names a
// folder, a folder on the way is a file, or a part of it is longer than a name can be.
bool isBadFileName(const QString& path) {
    const QFileInfo info(path);
    if (info.fileName().isEmpty() || info.isDir()) {
        return true;
    }
    for (const QString& part : info.absoluteFilePath().split(u'/')) {
        if (QFile::encodeName(part).size() > NAME_MAX) {
            return true;
        }
    }
    QString folder = info.absolutePath();
    while (!QFileInfo::exists(folder) && folder != u"/") {
        folder = QFileInfo(folder).absolutePath();
    }
    return !QFileInfo(folder).isDir();
}

// Writes on after a short write: a full device or the file-size limit only reports its reason
// to the write after the one it cut short. commit() alone would not notice, and would put a
// cut-off file in place of the earlier one.
bool writeAll(QSaveFile& file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0) {
            return false;
        }
        bytes = bytes.sliced(written);
    }
    return true;
}

// Why the save failed in the system's words. For an earlier file it may not replace (a
// read-only device, no permission) Qt has words of its own; the system's are plainer.
QString systemReason(const QString& path, const QSaveFile& file) {
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno != ENOENT) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return file.errorString();
}

FileWriteResult failure(const QString& path, const QString& reason) {
    return {isBadFileName(path) ? WriteFailure::BadFileName : WriteFailure::Device, reason};
}

// The earlier file's status, through any link; none when there is no earlier file.
std::optional<struct stat> statusOf(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return status;
}

// Gives the new file the earlier one's owner, group and mode as far as this user may set them:
// root any owner, anyone else a group they belong to; the rest stays the saving user's, as for a
// new file. The mode comes last, since a change of owner clears its set-ID bits.
void keepOwnerAndMode(int descriptor, const struct stat& earlier) {
    if (::fchown(descriptor, earlier.st_uid, earlier.st_gid) != 0) {
        std::ignore = ::fchown(descriptor, uid_t(-1), earlier.st_gid);
    }
    ::fchmod(descriptor, earlier.st_mode & 07777);
}

// While alive, a write beyond the file-size limit fails with an error instead of raising the
// signal that would end the program with the records in memory.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &m_previous);
    }
    ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &m_previous, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction m_previous {};
};

// Opens `path` for reading only if it is a regular file. Opening does not wait: a pipe with no
// writer or a device would otherwise hold the window until someone writes to it. Returns why it
// failed, or an empty text.
QString openRegularFile(const QString& path, QFile& file) {
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return QStringLiteral("not a regular file");
    }
    // Reads of a regular file never wait; clearing the flag only keeps them ordinary.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return file.errorString();
    }
    return QString();
}

}  // namespace

FileWriteResult replaceFileWith(const QString& path, QByteArrayView bytes) {
    const FileSizeSignalIgnored cutShortIsAnError;
    const std::optional<struct stat> earlier = statusOf(path);
    // A link is saved through: the new file replaces the link's target, and the link stays.
    QSaveFile file(path);
    // Unbuffered, so that the write that fails is the one that reports the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, bytes)) {
        return failure(path, systemReason(path, file));
    }
    if (earlier) {
        keepOwnerAndMode(file.handle(), *earlier);
    }
    // commit() flushes as well but does not look at the result: a file the disk did not take
    // must not replace the earlier one. Left uncommitted, the new file is discarded.
    if (::fdatasync(file.handle()) != 0) {
        return {WriteFailure::Device, QString::fromLocal8Bit(std::strerror(errno))};
    }
    if (!file.commit()) {
        return failure(path, systemReason(path, file));
    }
    return {};
}

QString readRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes) {
    QFile file;
    if (const QString refusal = openRegularFile(path, file); !refusal.isEmpty()) {
        return refusal;
    }
    // The file's own size, not the most that may be read: a buffer of that size would take
    // memory a small file does not need. One byte more shows a file that has grown too large.
    bytes = file.read(std::min(file.size(), maxBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        return file.errorString();
    }
    if (bytes.size() > maxBytes) {
        return QStringLiteral("the file is far too large");
    }
    return QString();
}
