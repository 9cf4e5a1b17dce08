#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>

// Finds a control by its objectName; a missing one ends the test run with its name.
template <typename T = QWidget>
T* control(const QWidget* window, const QString& name) {
    auto* found = window->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return found;
}

// The visible top-level window of that objectName, or null.
inline QWidget* visibleWindow(const QString& name) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [&](QWidget* window) {
        return window->objectName() == name && window->isVisible();
    });
    return found == windows.end() ? nullptr : *found;
}

// The objectName of the focused control; the list rather than its edit part.
QString focusedControlName();

// The focused control and those that Tab reaches after it, by name, until it comes round again.
QStringList tabRound();
