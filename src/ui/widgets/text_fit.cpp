#include "ui/widgets/text_fit.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLayout>
#include <QRect>
#include <algorithm>

QSize wrappedTextSize(const QFontMetrics& metrics, const QString& text, int minColumns,
                      int maxColumns) {
    const int column = metrics.averageCharWidth();
    int longest = 0;
    for (const QString& paragraph : QString(text).remove(u'\r').split(u'\n')) {
        longest = std::max(longest, metrics.horizontalAdvance(paragraph));
    }
    // A column to spare: the wrapping of a box may differ a little from the metrics'.
    const int width = std::clamp(longest + column, minColumns * column, maxColumns * column);
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
    return {width, std::max(wrapped.height(), metrics.height())};
}

void keepToContentSize(QDialog* dialog) {
    dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
}
