#pragma once

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>

// Input boxes empty the clipboard on entry and exit, so nothing can be pasted past their filters.
inline void emptyClipboard() {
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

// Focus that goes to a popup menu or another window (a message box) comes back to the same box:
// no visit ends.
inline bool leavesTheWindow(const QFocusEvent* event) {
    return event->reason() == Qt::PopupFocusReason ||
           event->reason() == Qt::ActiveWindowFocusReason;
}

// The keys a line edit itself would type: printable text, unless Control (alone or with Shift)
// makes the key a shortcut. Alt, AltGr (Control with Alt) and Meta combinations type their
// character too, so they must pass the key filters as well.
inline bool typesCharacter(const QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.front().isPrint()) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers != Qt::ControlModifier &&
           modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

// Enter on the main keyboard or the keypad.
inline bool isEnterKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}
