#pragma once

#include <QString>

// The help of the "Add - edit records" page. `todayText` is today's short date, shown in the six
// sample entry lines.
QString entryHelpText(const QString& todayText);
