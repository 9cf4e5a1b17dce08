#include <QApplication>
#include <csignal>
#include <cstdio>

#include "core/command_line.h"
#include "funds/csv_commands.h"
#include "ui/start/tq_start.h"

namespace {

// The commands that need no windows: the two CSV commands, --help and --version.
int runWithoutWindows(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());
    switch (commandLine.command) {
        case FileCommand::ImportCsv:
            return importTradesCommand(commandLine.tradesFile, commandLine.databaseFile,
                                       commandLine.skipBad);
        case FileCommand::ExportCsv:
            return exportTradesCommand(commandLine.databaseFile);
        case FileCommand::None:
            break;
    }
    std::fputs(
        "fennimar: no display to show windows on (neither DISPLAY nor WAYLAND_DISPLAY "
        "is set)\n",
        stderr);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit (ulimit -f) would end the program with its records in
    // memory; ignored, it fails with an error that is told like any other (PDFs, chart images,
    // settings; the database save guards itself as well).
    std::signal(SIGXFSZ, SIG_IGN);
    // The currency symbol setting lives under these names in the user's configuration folder.
    QCoreApplication::setOrganizationName("Fennimar");
    QCoreApplication::setApplicationName("Fennimar");
    QCoreApplication::setApplicationVersion(FENNIMAR_VERSION);

    if (asksForFileCommand(argc, argv) || !displayAvailable(argc, argv)) {
        return runWithoutWindows(argc, argv);
    }
    QApplication application(argc, argv);
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());
    TqStart menu;
    menu.show();
    if (!commandLine.databaseFile.isEmpty()) {
        menu.openInvestmentManager(commandLine.databaseFile);
    }
    return application.exec();
}
