#include "ui/manager/kept_place.h"

#include <QEvent>

KeptPlace::KeptPlace(QWidget* parent) : QWidget(parent) {}

void KeptPlace::hold(QWidget* box) {
    m_box = box;
    box->setParent(this);
    box->setGeometry(rect());
    followBox();
}

QSize KeptPlace::sizeHint() const {
    return m_box != nullptr ? m_box->sizeHint() : QWidget::sizeHint();
}

QSize KeptPlace::minimumSizeHint() const {
    return m_box != nullptr ? m_box->minimumSizeHint() : QWidget::minimumSizeHint();
}

bool KeptPlace::event(QEvent* event) {
    // The box asks for a layout when it is shown, hidden or changes its size.
    if (event->type() == QEvent::LayoutRequest && m_box != nullptr) {
        followBox();
        return true;
    }
    return QWidget::event(event);
}

void KeptPlace::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_box != nullptr) {
        m_box->setGeometry(rect());
    }
}

void KeptPlace::followBox() {
    QSizePolicy policy = m_box->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    const bool changed = policy != sizePolicy() || minimumSize() != m_box->minimumSize() ||
                         maximumSize() != m_box->maximumSize() ||
                         m_shownHint != m_box->sizeHint() ||
                         m_shownMinimumHint != m_box->minimumSizeHint();
    if (!changed) {
        return;
    }
    setSizePolicy(policy);
    setMinimumSize(m_box->minimumSize());
    setMaximumSize(m_box->maximumSize());
    m_shownHint = m_box->sizeHint();
    m_shownMinimumHint = m_box->minimumSizeHint();
    updateGeometry();
}
