#pragma once

#include <QSize>
#include <QString>

class QDialog;
class QFontMetrics;

// The room `text` takes in `metrics` when wrapped at its blanks: as wide as its longest
// paragraph, but no narrower than `minColumns` and no wider than `maxColumns` average
// characters, and as tall as its wrapped lines.
QSize wrappedTextSize(const QFontMetrics& metrics, const QString& text, int minColumns,
                      int maxColumns);

// Keeps `dialog` at the size its layout asks for: it cannot be resized, and its title bar offers
// no maximise or minimise button. Call once its layout is set.
void keepToContentSize(QDialog* dialog);
