#pragma once

#include <QString>
#include <QStringList>

#include "core/number_patterns.h"

// The lines of a report as the calculators build and print it, each ended by CR LF.
inline QString crlfJoined(const QStringList& lines) {
    return lines.join(LineBreak) + LineBreak;
}

// The lines as the Results box shows them, each ended by LF.
inline QString lfJoined(const QStringList& lines) {
    return lines.join(u'\n') + u'\n';
}
