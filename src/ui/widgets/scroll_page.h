#pragma once

#include <QScrollArea>

// A page that shows all of its contents when there is room and scrolls only when the window is
// made smaller than they are (a small screen, a large scale factor).
class ScrollPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPage(QWidget* contents, QWidget* parent = nullptr);

    // The whole contents, where a scroll area would offer only part of them.
    QSize sizeHint() const override;

protected:
    // The contents are never squeezed below their size, whatever they show at the time: the
    // page scrolls instead.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
