#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A CUPS scheduler of the test's own, configured from the templates in this folder, with all its
// files under `directory` and a socket there. The scheduler ends with the object, and with the
// test process if that dies first. Client tools run against it only; callers point the program's
// own printing at it through clientEnvironment().
class PrivateCupsServer {
public:
    explicit PrivateCupsServer(const QString& directory);
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    // Each returns false with a reason in error() when it fails or runs out of time.
    bool start();
    // A PDF queue as the default printer, loaded with A4 or with `paper` (a page size name of the
    // queue's description, such as "Letter"); with a `border` (in points) on every side of every
    // paper size that it cannot print on, as most printers have.
    bool addDefaultPdfQueue(const QString& queue, int border = 0, const QString& paper = "A4");
    // The same queue beside the default one.
    bool addPdfQueue(const QString& queue, int border = 0, const QString& paper = "A4");
    // Whether `queue` has finished a job, waiting for one up to `timeoutMs`.
    bool waitForCompletedJob(const QString& queue, int timeoutMs);
    bool removeQueue(const QString& queue);
    bool stopQueue(const QString& queue);
    // Leaves the queue enabled but refusing new jobs.
    bool rejectJobs(const QString& queue);
    bool waitUntilNoJobsPending(int timeoutMs);
    void stop();

    bool isRunning() const { return m_scheduler.state() == QProcess::Running; }
    QString socketPath() const;
    // CUPS_SERVER and friends so that a CUPS client talks to this scheduler only.
    QStringList clientVariables() const;
    // Sets them in this process's environment, so that its own printing reaches this scheduler
    // only.
    void directThisProcessHere() const;
    QString error() const { return m_error; }
    QString errorLog() const;

private:
    bool writeConfiguration();
    // The PDF queue's description with that border; empty when it cannot be written.
    QString borderedPpd(int border);
    bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr);

    QString m_directory;
    QProcess m_scheduler;
    QString m_error;
};
