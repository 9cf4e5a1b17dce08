#include "ui/widgets/button_widths.h"

#include <QPushButton>
#include <algorithm>

void matchButtonWidths(const QList<QPushButton*>& buttons, const QStringList& laterCaptions) {
    if (buttons.isEmpty()) {
        return;
    }
    int widest = 0;
    for (const QPushButton* button : buttons) {
        widest = std::max(widest, button->sizeHint().width());
    }
    for (const QString& caption : laterCaptions) {
        QPushButton probe(caption);
        probe.setFont(buttons.front()->font());
        widest = std::max(widest, probe.sizeHint().width());
    }
    for (QPushButton* button : buttons) {
        button->setMinimumWidth(widest);
    }
}
