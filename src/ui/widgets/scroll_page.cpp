#include "ui/widgets/scroll_page.h"

#include <QEvent>
#include <QScrollBar>

ScrollPage::ScrollPage(QWidget* contents, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls on the page, not to the page
    setWidgetResizable(true);
    setWidget(contents);
    contents->installEventFilter(this);
}

QSize ScrollPage::sizeHint() const {
    // With room for a vertical scroll bar, so that scrolling down never needs scrolling across.
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
}

bool ScrollPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        widget()->setMinimumSize(widget()->sizeHint());
    }
    return QScrollArea::eventFilter(watched, event);
}
