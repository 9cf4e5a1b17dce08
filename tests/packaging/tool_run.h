/*
 * Runs one program to its end, or to a time limit, and returns what it printed and how it ended.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a program printed and how it ended.
struct ToolRun {
    int exitCode = -1;
    // False after a timeout, a crash or a failed start; check it before relying on exitCode.
    bool finished = false;
    QString output;  // standard output
    QString errors;  // standard error
};

inline ToolRun runTool(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    int timeoutMs = 120000) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    run.finished =
        process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        // After a timeout the child is still running, and must end before its QProcess is
        // destroyed.
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    // UnknownError is the value QProcess holds while no error has occurred.
    if (process.error() != QProcess::UnknownError) {
        run.errors += process.errorString();
    }
    return run;
}
