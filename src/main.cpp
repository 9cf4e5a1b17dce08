#include <QApplication>
#include <csignal>
#include <cstdio>

#include "core/command_line.h"
#include "ui/start/tq_start.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit (ulimit -f) would end the program with its records in
    // memory; ignored, it fails with an error that is told like any other (PDFs, chart images,
    // settings; the database save guards itself as well).
    std::signal(SIGXFSZ, SIG_IGN);
    // The currency symbol setting lives under these names in the user's configuration folder.
    QCoreApplication::setOrganizationName("Fennimar");
    QCoreApplication::setApplicationName("Fennimar");
    QCoreApplication::setApplicationVersion(FENNIMAR_VERSION);

    if (!displayAvailable(argc, argv)) {
        // --help and --version answer all the same; anything else needs windows.
        const QCoreApplication application(argc, argv);
        readCommandLine(QCoreApplication::arguments());
        std::fputs(
            "fennimar: no display to show windows on (neither DISPLAY nor WAYLAND_DISPLAY "
            "is set)\n",
            stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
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
