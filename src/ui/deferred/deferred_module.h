#pragma once

#include <QObject>

class QWidget;

// The root object of the module `name` (its file fennimar_NAME.so in the program's module
// folder), loaded on the first call and kept loaded. When it cannot be loaded, or is not of
// `iid`, message ModuleNotLoaded tells why over `workWindow` and the result is null.
QObject* loadDeferredModule(const char* name, const char* iid, QWidget* workWindow);

// The same, as the module's interface.
template <class Interface>
Interface* deferredModule(const char* name, QWidget* workWindow) {
    return qobject_cast<Interface*>(
        loadDeferredModule(name, qobject_interface_iid<Interface*>(), workWindow));
}
