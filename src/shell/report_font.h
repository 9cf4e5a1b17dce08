#pragma once

#include <QFont>

// The fixed-pitch face of every report; on Linux fontconfig maps it to a metric-compatible face.
inline QFont reportFont(qreal pointSize) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}
