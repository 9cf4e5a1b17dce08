#include <csignal>
#include <cstdio>
#include <new>

#include "core/command_line.h"
#include "core/memory_limits.h"
#include "funds/csv_commands.h"
#include "ui/start/desktop_identity.h"
#include "ui/start/fennimar_application.h"
#include "ui/start/tq_start.h"

namespace {

int refuseToStart() {
    std::fputs("fennimar: not enough memory to start\n", stderr);
    return EXIT_FAILURE;
}

int runWindows(int argc, char** argv) {
    FennimarApplication application(argc, argv);
    presentToDesktop();
    const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());
    TqStart menu;
    // With a file named the manager is the first window shown; the menu shows once it is left.
    if (commandLine.databaseFile.isEmpty()) {
        menu.show();
    } else {
        menu.openInvestmentManager(commandLine.databaseFile);
    }
    return application.exec();
}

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
    // Out of memory before the windows run, the program cannot start; from then on an action
    // that runs out of memory is told.
    try {
        prepareMemoryForLimits();
        // The currency symbol setting lives under the program's names in the user's
        // configuration folder.
        nameProgram();
        QCoreApplication::setApplicationVersion(FENNIMAR_VERSION);

        if (asksForFileCommand(argc, argv) || !displayAvailable(argc, argv)) {
            return runWithoutWindows(argc, argv);
        }
        if (!roomToStart() || !startPaintThreads()) {
            return refuseToStart();
        }
        return runWindows(argc, argv);
    } catch (const std::bad_alloc&) {
        return refuseToStart();
    }
}
