#include "ui/widgets/modal_close_guard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class ModalCloseGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return false;
        }
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == watched) {
            return false;
        }
        event->ignore();
        return true;
    }
};

}  // namespace

void keepOpenUnderModalDialogs(QWidget* window) {
    window->installEventFilter(new ModalCloseGuard(window));
}

class WindowHold::Filter : public QObject {
public:
    explicit Filter(QWidget* window) : m_window(window) { window->installEventFilter(this); }

    // Deleted with the window when code deletes it outright; nothing is left to hold then.
    void release() {
        if (m_window == nullptr) {
            return;
        }
        m_window->removeEventFilter(this);
        if (m_deletionAsked) {
            m_window->deleteLater();
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete) {
            return false;
        }
        m_deletionAsked = true;
        return true;
    }

private:
    QPointer<QWidget> m_window;
    bool m_deletionAsked = false;
};

WindowHold::WindowHold(QWidget* window) {
    if (window != nullptr) {
        m_filter = new Filter(window->window());
    }
}

WindowHold::~WindowHold() {
    if (m_filter != nullptr) {
        m_filter->release();
        delete m_filter;
    }
}

int execHeld(QDialog* dialog) {
    const WindowHold hold(dialog->parentWidget());
    const QPointer<QDialog> alive(dialog);
    const int result = dialog->exec();
    delete alive.data();
    return result;
}
