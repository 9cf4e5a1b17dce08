#include "ui/start/fennimar_application.h"

#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <new>

#include "core/memory_limits.h"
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

namespace {

// Qt paints a window into an image of the window's size. When that image cannot be made it paints
// on without a device, and crashes; so under a memory limit a paint waits until there is room for
// the image again.
bool roomToPaint(const QWindow& window) {
    if (!addressSpaceLimited()) {
        return true;
    }
    const qreal scale = window.devicePixelRatio();
    const std::size_t bytes =
        std::size_t(window.width() * scale + 1) * std::size_t(window.height() * scale + 1) * 4;
    void* frame = std::malloc(bytes);
    std::free(frame);
    return frame != nullptr;
}

}  // namespace

bool FennimarApplication::notify(QObject* receiver, QEvent* event) {
    try {
        const bool paint =
            event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        if (paint && receiver->isWindowType() && !roomToPaint(*static_cast<QWindow*>(receiver))) {
            QTimer::singleShot(100, static_cast<QWindow*>(receiver), &QWindow::requestUpdate);
            return true;
        }
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // Told after the event, which may be a paint half done: a message shown inside it
        // would paint into it. Events that run out while it waits are told with it.
        m_tellOutOfMemory.start();
        return false;
    }
}
