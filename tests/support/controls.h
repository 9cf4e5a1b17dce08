#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// Finds a control by its objectName; a missing one ends the test run with its name.
template <typename T = QWidget>
T* control(const QWidget* window, const QString& name) {
    auto* found = window->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return found;
}
