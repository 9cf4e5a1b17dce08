#pragma once

#include <QString>

#include <QStringList>

// The commands that work on files without showing a window.
enum class FileCommand { None, ImportCsv, ExportCsv };

// What the program is asked to do on its command line.
struct CommandLine {
    QString databaseFile;  // absolute; empty when none was named
    FileCommand command = FileCommand::None;
    QString tradesFile;    // ImportCsv: the CSV file, absolute
    bool skipBad = false;  // ImportCsv: store the good lines even when some are refused
};

// Reads the program's arguments (the program's name first, Qt's own options already taken out):
// `fennimar [FILE]`, `fennimar --import-csv TRADES.csv DATABASE.TQD [--skip-bad]` or
// `fennimar --export-csv DATABASE.TQD`. Answers --help and --version on the terminal and ends the
// program, as it does, with a message, for arguments it does not take. Call it before anything
// changes the current folder, against which a relative FILE is read.
CommandLine readCommandLine(const QStringList& arguments);

// Whether Qt has a display to show windows on: a platform chosen (QT_QPA_PLATFORM or -platform),
// or an X11 or Wayland display named in the environment.
bool displayAvailable(int argc, char** argv);

// Whether the arguments ask for --import-csv or --export-csv, which need no display.
bool asksForFileCommand(int argc, char** argv);
