#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>

// The fixed-pitch face of every report; on Linux fontconfig maps it to a metric-compatible face.
inline QFont reportFont(qreal pointSize) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}

// The width a report box needs to show `columns` characters of its font beside its scroll bar.
inline int reportBoxWidth(const QPlainTextEdit* box, int columns) {
    const QFontMetrics metrics(box->font());
    return metrics.horizontalAdvance(QString(columns, QLatin1Char('0'))) + 2 * box->frameWidth() +
           2 * int(box->document()->documentMargin()) +
           box->verticalScrollBar()->sizeHint().width();
}
