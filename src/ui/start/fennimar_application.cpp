#include "ui/start/fennimar_application.h"

#include <QTimer>
#include <new>

#include "ui/widgets/out_of_memory.h"

FennimarApplication::FennimarApplication(int& argc, char** argv) : QApplication(argc, argv) {
    if (!reserveMemoryForTheMessage()) {
        throw std::bad_alloc();
    }
}

bool FennimarApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // Told after the event, which may be a paint half done: a message shown inside it
        // would paint into it.
        if (!m_tellingQueued) {
            m_tellingQueued = true;
            QTimer::singleShot(0, this, [this] {
                QWidget* window = activeModalWidget() ? activeModalWidget() : activeWindow();
                tellOutOfMemory(window);
                m_tellingQueued = false;
            });
        }
        return false;
    }
}
