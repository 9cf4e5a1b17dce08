#pragma once

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>

// Finds a control by its objectName; a missing one ends the test run with its name.
template <typename T>
T* control(QWidget* window, const QString& name) {
    auto* found = window->findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

// A step for a dialog script: replaces the file dialog's file name by `name` as typed keys, then
// presses Enter.
inline std::function<void(QWidget*)> typeFileName(const QString& name) {
    return [name](QWidget* dialog) {
        auto* edit = control<QLineEdit>(dialog, "fileNameEdit");
        // As for a user typing there: with the focus elsewhere the dialog would keep the preset
        // file selected besides the typed one.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) {
            qFatal("file dialog not active");
        }
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}
