#pragma once

#include <pwd.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QStringList>

// Every run of a printing test, from any build folder, has cups-pdf write into the job user's one
// PDF folder. A claim keeps other runs out of it for one job and removes what the job wrote.
class PdfFolderClaim {
public:
    PdfFolderClaim() : m_lock(QDir::tempPath() + "/fennimar-cups-pdf.lock") {
        const passwd* user = getpwuid(getuid());
        m_folder = QString::fromLocal8Bit(user != nullptr ? user->pw_dir : "") + "/PDF";
        m_lock.setStaleLockTime(0);
    }
    ~PdfFolderClaim() {
        if (!m_lock.isLocked()) {
            return;
        }
        for (const QString& file : written()) {
            QFile::remove(file);
        }
        if (!m_folderExisted) {
            QDir().rmdir(m_folder);
        }
    }
    PdfFolderClaim(const PdfFolderClaim&) = delete;
    PdfFolderClaim& operator=(const PdfFolderClaim&) = delete;

    bool claim(int timeoutMs) {
        if (!m_lock.tryLock(timeoutMs)) {
            return false;
        }
        m_folderExisted = QFileInfo::exists(m_folder);
        m_before = pdfFiles();
        return true;
    }
    QString folder() const { return m_folder; }
    // The PDF files that are new or rewritten since the claim.
    QStringList written() const {
        QStringList files;
        const QMap<QString, QDateTime> now = pdfFiles();
        for (auto file = now.begin(); file != now.end(); ++file) {
            if (m_before.value(file.key()) != file.value()) {
                files.append(file.key());
            }
        }
        return files;
    }

private:
    QMap<QString, QDateTime> pdfFiles() const {
        QMap<QString, QDateTime> files;
        for (const QFileInfo& file : QDir(m_folder).entryInfoList({"*.pdf"}, QDir::Files)) {
            files.insert(file.absoluteFilePath(), file.lastModified());
        }
        return files;
    }

    QLockFile m_lock;
    QString m_folder;
    bool m_folderExisted = true;
    QMap<QString, QDateTime> m_before;
};
