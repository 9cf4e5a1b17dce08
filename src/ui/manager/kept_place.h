#pragma once

#include <QWidget>

// The place of one box in a layout, which the box fills. Showing or hiding the box there lays
// nothing out: Qt would otherwise lay out its whole tab page again and repaint all of it.
class KeptPlace : public QWidget {
public:
    explicit KeptPlace(QWidget* parent);
    // The box, made a child of the place.
    void hold(QWidget* box);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes the box's sizes and policy; the layout is asked again only when they changed.
    void followBox();

    QWidget* m_box = nullptr;
    QSize m_shownHint, m_shownMinimumHint;  // the box's hints the layout last had
};
