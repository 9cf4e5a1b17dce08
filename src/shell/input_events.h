#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

// Input boxes empty the clipboard on entry and exit, so nothing can be pasted past their filters.
inline void EmptyClipboard() {
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

// Enter on the main keyboard or the keypad.
inline bool IsEnterKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}
