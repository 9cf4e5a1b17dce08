#pragma once

#include <QString>

// The folder of the program's own files, which becomes the current folder at start-up. In a
// build tree that is the program file's folder, where the sample database lies beside the
// program; once installed, the data folder that `dataFromExecutable` (relative to the program
// file's folder) leads to, where the installed sample lies.
QString programFolder(const QString& executableFolder, const QString& dataFromExecutable);

// The same for the running program and the data folder it was built to be installed with.
QString programFolder();

// The folder of the parts of the program loaded when first used (the chart window, printing, the
// SVG drawing). Once installed, the one that `modulesFromExecutable` leads to; in a build tree,
// where the build put them, `buildModules`.
QString moduleFolder(const QString& executableFolder, const QString& modulesFromExecutable,
                     const QString& buildModules);

// The same for the running program.
QString moduleFolder();
