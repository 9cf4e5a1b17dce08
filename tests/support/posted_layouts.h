#pragma once

#include <QCoreApplication>
#include <QEvent>

// Lays out now what a change asked to be laid out later, as the event loop would before the next
// paint: a layout request can post another to the parent, so deliver until none is left.
inline void deliverPostedLayouts() {
    for (int level = 0; level < 16; ++level) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QCoreApplication::sendPostedEvents();
}
