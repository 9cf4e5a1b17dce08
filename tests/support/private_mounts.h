#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QString>

// Small file systems that even root cannot write to or fill beyond their size, mounted in a
// mount namespace of the test process's own, so that the machine's folders are never touched.

namespace PrivateMounts {

inline bool writeProcFile(const char* path, const QByteArray& text) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Call before any thread starts (a test's initMain()). False where the system allows no
// namespace of our own; nothing has changed then.
inline bool enter() {
    if (geteuid() == 0) {
        if (unshare(CLONE_NEWNS) != 0) {
            return false;
        }
    } else {
        const QByteArray uid = QByteArray::number(geteuid()), gid = QByteArray::number(getegid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1")) {
            return false;
        }
    }
    // Mounts made from here on stay inside the namespace.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A memory file system of `kibibytes` at the existing folder `path`.
inline bool mountSmall(const QString& path, int kibibytes) {
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
    return mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) ==
           0;
}

// Makes the file system mounted at `path` read-only, with what it holds.
inline bool makeReadOnly(const QString& path) {
    return mount(nullptr, QFile::encodeName(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                 nullptr) == 0;
}

inline bool unmount(const QString& path) {
    return umount2(QFile::encodeName(path).constData(), MNT_DETACH) == 0;
}

}  // namespace PrivateMounts
