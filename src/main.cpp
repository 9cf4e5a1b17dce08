#include <QApplication>
#include <cstdio>

#include "shell/command_line.h"
#include "shell/tq_start.h"

int main(int argc, char** argv) {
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
    menu.show();
    if (!commandLine.databaseFile.isEmpty()) {
        menu.openInvestmentManager(commandLine.databaseFile);
    }
    return application.exec();
}
