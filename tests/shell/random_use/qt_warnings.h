#pragma once

#include <QStringList>

// Keeps every warning and critical message Qt or the program sends, from any thread, while the
// normal output goes on. Installed once for the life of the test.
namespace QtWarnings {
void install();
QStringList taken();  // the messages since the last call
}  // namespace QtWarnings
