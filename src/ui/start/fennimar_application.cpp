#include "ui/start/fennimar_application.h"

#include <new>

#include "ui/widgets/out_of_memory.h"

FennimarApplication::FennimarApplication(int& argc, char** argv) : QApplication(argc, argv) {
    if (!reserveMemoryForTheMessage()) {
        throw std::bad_alloc();
    }
    // Made now, since there may be no memory to make it when it is needed.
    m_tellOutOfMemory.setSingleShot(true);
    m_tellOutOfMemory.setInterval(0);
    connect(&m_tellOutOfMemory, &QTimer::timeout, this, [this] {
        tellOutOfMemory(activeModalWidget() != nullptr ? activeModalWidget() : activeWindow());
    });
}

bool FennimarApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // Told after the event, which may be a paint half done: a message shown inside it
        // would paint into it. Events that run out while it waits are told with it.
        m_tellOutOfMemory.start();
        return false;
    }
}
