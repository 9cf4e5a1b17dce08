#pragma once

#include <QString>

// The one name of the file at `path`, whichever way leads to it: links and dot folders resolved
// when it exists, else the absolute path.
QString fullPathOf(const QString& path);
