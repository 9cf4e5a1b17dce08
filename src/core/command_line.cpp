#include "core/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QString ImportOption = QStringLiteral("import-csv");
const QString ExportOption = QStringLiteral("export-csv");

// Ends the program as the parser does with its own complaints.
[[noreturn]] void refuse(const char* what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), what);
    std::exit(EXIT_FAILURE);
}

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Personal-finance calculators with printable reports, and an investment "
                       "manager for funds and their transactions."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({ImportOption,
                      QStringLiteral("Adds the trades of a CSV file to DATABASE (created when it "
                                     "does not exist) and saves it, without a window."),
                      QStringLiteral("TRADES.csv")});
    parser.addOption({QStringLiteral("skip-bad"),
                      QStringLiteral("With --import-csv: stores the good lines even when some "
                                     "are refused.")});
    parser.addOption({ExportOption,
                      QStringLiteral("Writes the records of a database to standard output as "
                                     "CSV, without a window."),
                      QStringLiteral("DATABASE.TQD")});
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("An investment database (.TQD) to open in the investment manager, or to "
                       "import into with --import-csv."),
        QStringLiteral("[file]"));
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        refuse("only one database file can be opened.");
    }
    CommandLine commandLine;
    commandLine.databaseFile = files.isEmpty() ? QString() : absolute(files.constFirst());
    const bool importing = parser.isSet(ImportOption);
    const bool exporting = parser.isSet(ExportOption);
    commandLine.skipBad = parser.isSet(QStringLiteral("skip-bad"));
    if (importing && exporting) {
        refuse("--import-csv and --export-csv cannot be given together.");
    }
    if (commandLine.skipBad && !importing) {
        refuse("--skip-bad goes with --import-csv.");
    }
    if (importing) {
        if (files.isEmpty()) {
            refuse("--import-csv needs the database file to import into.");
        }
        commandLine.command = FileCommand::ImportCsv;
        commandLine.tradesFile = absolute(parser.value(ImportOption));
    } else if (exporting) {
        if (!files.isEmpty()) {
            refuse("--export-csv takes the database file as its value only.");
        }
        commandLine.command = FileCommand::ExportCsv;
        commandLine.databaseFile = absolute(parser.value(ExportOption));
    }
    return commandLine;
}

bool displayAvailable(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) {
            return true;
        }
    }
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool asksForFileCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--")) {
            break;
        }
        for (const QString& option : {ImportOption, ExportOption}) {
            if (argument == "--" + option || argument.startsWith("--" + option + '=')) {
                return true;
            }
        }
    }
    return false;
}
