#include "ui/widgets/colours.h"

#include <QWidget>

namespace {

void paint(QWidget* widget, QPalette::ColorRole background, QPalette::ColorRole text,
           const QColor& colour) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, background, colour);
        palette.setColor(group, text, ProgramColour::Text);
    }
    widget->setPalette(palette);
}

}  // namespace

void paintBox(QWidget* box, const QColor& background) {
    paint(box, QPalette::Base, QPalette::Text, background);
}

void paintLabel(QWidget* label, const QColor& background) {
    label->setAutoFillBackground(true);
    paint(label, QPalette::Window, QPalette::WindowText, background);
}
