#pragma once

#include "tool_run.h"

// `cmake --install` of the build into `prefix`: under `stagingFolder` as a package build does
// (DESTDIR), or without one straight into the prefix, as a user does.
inline ToolRun installBuild(const QString& prefix, const QString& stagingFolder = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DESTDIR");
    if (!stagingFolder.isEmpty()) {
        environment.insert("DESTDIR", stagingFolder);
    }
    return runTool(QStringLiteral(FENNIMAR_CMAKE),
                   {"--install", FENNIMAR_BUILD_DIR, "--prefix", prefix}, environment);
}
