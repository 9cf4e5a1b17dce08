#include "private_cups_server.h"

#include <sys/prctl.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <csignal>

namespace {

constexpr int ToolTimeoutMs = 30000;
constexpr int StartTimeoutMs = 20000;

// Fills in the template's @DIR@ marks with the server's folder. The target goes into etc, which
// must exist by then, so writeConfiguration() creates the folders first.
bool writeFromTemplate(const QString& templateName, const QString& directory, QString* error) {
    QFile source(QStringLiteral(FENNIMAR_CUPS_TEMPLATES "/") + templateName + ".in");
    QFile target(directory + "/etc/" + templateName);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        *error = "cannot write " + target.fileName() + " from " + source.fileName();
        return false;
    }
    target.write(QString::fromUtf8(source.readAll()).replace("@DIR@", directory).toUtf8());
    return true;
}

}  // namespace

PrivateCupsServer::PrivateCupsServer(const QString& directory) : m_directory(directory) {}

PrivateCupsServer::~PrivateCupsServer() {
    stop();
}

QString PrivateCupsServer::socketPath() const {
    return m_directory + "/cups.sock";
}

QStringList PrivateCupsServer::clientVariables() const {
    // An empty client configuration folder and home keep the system's and the user's client
    // settings (server name, default destination) out of the test.
    return {"CUPS_SERVER=" + socketPath(), "CUPS_SERVERROOT=" + m_directory + "/client",
            "HOME=" + m_directory + "/home"};
}

void PrivateCupsServer::directThisProcessHere() const {
    for (const QString& variable : clientVariables()) {
        // Only the first '=' separates name from value, so a folder name with '=' in it stays
        // whole: "HOME=/tmp/a=b/home" gives "/tmp/a=b/home".
        qputenv(variable.section('=', 0, 0).toUtf8(), variable.section('=', 1).toUtf8());
    }
}

QString PrivateCupsServer::errorLog() const {
    QString text;
    for (const char* name : {"cupsd_output", "error_log"}) {
        QFile log(m_directory + "/log/" + name);
        // A log that does not exist yet is left out, so this can be called at any time, also for a
        // scheduler that never started.
        if (log.open(QIODevice::ReadOnly)) {
            text += QString::fromUtf8(log.readAll());
        }
    }
    return text;
}

bool PrivateCupsServer::writeConfiguration() {
    QDir root(m_directory);
    for (const char* folder : {"etc", "spool/tmp", "cache", "state", "log", "client", "home"}) {
        // mkpath() also succeeds for a folder that is already there, so a stopped server can be
        // started again in the same directory.
        if (!root.mkpath(folder)) {
            m_error = "cannot create " + root.filePath(folder);
            return false;
        }
    }
    // Filters run as the scheduler's unprivileged user and must reach the spool folder.
    QFile::setPermissions(m_directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther);
    return writeFromTemplate("cupsd.conf", m_directory, &m_error) &&
           writeFromTemplate("cups-files.conf", m_directory, &m_error);
}

bool PrivateCupsServer::start() {
    if (isRunning()) {
        return true;
    }
    if (!writeConfiguration()) {
        return false;
    }
    // Merged channels send the scheduler's error output to the cupsd_output file as well, where
    // errorLog() picks it up.
    m_scheduler.setProcessChannelMode(QProcess::MergedChannels);
    m_scheduler.setStandardOutputFile(m_directory + "/log/cupsd_output");
    // The scheduler must not outlive a test that crashes or is killed by its time limit.
    m_scheduler.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground. Without it cupsd would detach, and m_scheduler would no
    // longer stand for the running scheduler that isRunning() and stop() rely on.
    m_scheduler.start(QStringLiteral(FENNIMAR_CUPSD), {"-f", "-c", m_directory + "/etc/cupsd.conf",
                                                       "-s", m_directory + "/etc/cups-files.conf"});
    if (!m_scheduler.waitForStarted(StartTimeoutMs)) {
        m_error = "cupsd did not start: " + m_scheduler.errorString();
        return false;
    }
    const QDeadlineTimer deadline(StartTimeoutMs);
    // A started process does not answer at once, so lpstat is asked again every 100 ms until the
    // scheduler replies, ends or runs out of time.
    while (!deadline.hasExpired()) {
        if (!isRunning()) {
            m_error =
                "cupsd ended at once: " + QString::fromUtf8(m_scheduler.readAll()) + errorLog();
            return false;
        }
        QString output;
        // The text is checked as well as the exit code: "is not running" does not contain "is
        // running".
        if (runTool(QStringLiteral(FENNIMAR_LPSTAT), {"-r"}, &output) &&
            output.contains("is running")) {
            return true;
        }
        QThread::msleep(100);
    }
    m_error = "cupsd did not answer in time\n" + errorLog();
    return false;
}

void PrivateCupsServer::stop() {
    if (m_scheduler.state() == QProcess::NotRunning) {
        return;
    }
    // cupsd first gets 10 seconds to shut down in order; only then is it killed.
    m_scheduler.terminate();
    if (!m_scheduler.waitForFinished(10000)) {
        m_scheduler.kill();
        m_scheduler.waitForFinished(5000);
    }
}

// Writes a copy of the PDF queue's description in which every whole-paper printable area shrinks
// by `border` points on each side. With a border of 18, "0 0 595 842" becomes "18 18 577 824". The
// border is part of the file name, so copies with different borders lie side by side.
QString PrivateCupsServer::borderedPpd(int border) {
    QFile source(QStringLiteral(FENNIMAR_CUPS_PDF_PPD));
    QFile target(m_directory + QString("/bordered-%1.ppd").arg(border));
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        m_error = "cannot write " + target.fileName() + " from " + source.fileName();
        return QString();
    }
    // Each paper's printable area is "left bottom right top" in points, the whole paper here.
    static const QRegularExpression wholePaper(
        QStringLiteral("^(\\*ImageableArea [^:]+: )\"0 0 (\\d+) (\\d+)\"$"),
        QRegularExpression::MultilineOption);
    // Latin-1 maps each byte to one character and back, so bytes outside the edited lines come out
    // unchanged whatever their encoding.
    QString description = QString::fromLatin1(source.readAll());
    QString bordered;
    // End of the part of `description` that is already in `bordered`. The text between two matches
    // is copied along with the later one.
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& area : wholePaper.globalMatch(description)) {
        bordered += description.mid(copied, area.capturedStart() - copied) +
                    QString("%1\"%2 %2 %3 %4\"")
                        .arg(area.captured(1))
                        .arg(border)
                        .arg(area.captured(2).toInt() - border)
                        .arg(area.captured(3).toInt() - border);
        copied = area.capturedEnd();
    }
    // The rest after the last match; without a match this is the whole description.
    bordered += description.mid(copied);
    bordered.replace(QStringLiteral("*HWMargins: 0 0 0 0"),
                     QString("*HWMargins: %1 %1 %1 %1").arg(border));
    target.write(bordered.toLatin1());
    return target.fileName();
}

bool PrivateCupsServer::addPdfQueue(const QString& queue, int border, const QString& paper) {
    const QString description =
        border == 0 ? QStringLiteral(FENNIMAR_CUPS_PDF_PPD) : borderedPpd(border);
    if (description.isEmpty()) {
        return false;
    }
    // pdftocairo renders the job's pages so that their text stays readable in the written PDF;
    // the job number in the file name keeps each job's file apart from earlier ones.
    const QStringList queueSettings = {"-p", queue,
                                       "-v", "cups-pdf:/",
                                       "-P", description,
                                       "-o", "pdftops-renderer-default=pdftocairo",
                                       "-o", "Label-default=2",
                                       "-o", "PageSize=" + paper,
                                       "-E"};
    return runTool(QStringLiteral(FENNIMAR_LPADMIN), queueSettings);
}

bool PrivateCupsServer::addDefaultPdfQueue(const QString& queue, int border, const QString& paper) {
    return addPdfQueue(queue, border, paper) &&
           runTool(QStringLiteral(FENNIMAR_LPADMIN), {"-d", queue});
}

bool PrivateCupsServer::waitForCompletedJob(const QString& queue, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QString jobs;
    do {
        if (runTool(QStringLiteral(FENNIMAR_LPSTAT), {"-W", "completed", "-o", queue}, &jobs) &&
            !jobs.trimmed().isEmpty()) {
            return true;
        }
        QThread::msleep(200);
    } while (!deadline.hasExpired());
    m_error = "no job completed on " + queue + '\n' + errorLog();
    return false;
}

bool PrivateCupsServer::removeQueue(const QString& queue) {
    QString queues;
    if (!runTool(QStringLiteral(FENNIMAR_LPSTAT), {"-e"}, &queues)) {
        return false;
    }
    // A queue that does not exist counts as removed. Whole lines are compared, so "pdf" is not
    // found in "pdf2".
    return !queues.split('\n').contains(queue) ||
           runTool(QStringLiteral(FENNIMAR_LPADMIN), {"-x", queue});
}

bool PrivateCupsServer::stopQueue(const QString& queue) {
    // A disabled queue still accepts jobs but holds them, unlike one that rejectJobs() has closed.
    return runTool(QStringLiteral(FENNIMAR_CUPSDISABLE), {queue});
}

bool PrivateCupsServer::rejectJobs(const QString& queue) {
    return runTool(QStringLiteral(FENNIMAR_CUPSREJECT), {queue});
}

bool PrivateCupsServer::waitUntilNoJobsPending(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QString jobs;
    // The queue is asked at least once, even with a timeout of 0. A failed lpstat counts as not
    // yet empty.
    do {
        if (runTool(QStringLiteral(FENNIMAR_LPSTAT), {"-o"}, &jobs) && jobs.trimmed().isEmpty()) {
            return true;
        }
        QThread::msleep(200);
    } while (!deadline.hasExpired());
    m_error = "jobs still pending:\n" + jobs + errorLog();
    return false;
}

bool PrivateCupsServer::runTool(const QString& program, const QStringList& arguments,
                                QString* output) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : clientVariables()) {
        // Replaces any value inherited from the caller's environment, for this tool only; the test
        // process keeps its own.
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(ToolTimeoutMs);
    const QString standardOutput = QString::fromUtf8(tool.readAllStandardOutput());
    // Filled in on failure too, so that a caller can show what the tool printed before it failed.
    if (output != nullptr) {
        *output = standardOutput;
    }
    if (!finished || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        tool.kill();
        tool.waitForFinished(1000);
        m_error = program + ' ' + arguments.join(' ') +
                  " failed: " + QString::fromUtf8(tool.readAllStandardError()) + tool.errorString();
        return false;
    }
    return true;
}
