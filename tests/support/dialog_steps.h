#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "dialog_script.h"

// Steps for a DialogScript, one per dialog.

// Replaces the file dialog's file name by `name` as typed keys, then presses Enter.
DialogScript::Step typeFileName(const QString& name);
// The same for a file that exists, answering Yes when the dialog asks whether to replace it.
DialogScript::Step typeNameOfFileToReplace(const QString& name);
// Types `line` into the one-line input dialog and accepts it.
DialogScript::Step typeLine(const QString& line);
// Types `number` into the record-number dialog and accepts it.
DialogScript::Step typeRecordNumber(const QString& number);
// Answers the yes/no question.
DialogScript::Step answer(bool yes);
DialogScript::Step pressEscape();
// Closes the dialog as its close box does.
DialogScript::Step closeBox();
// Remembers the message text and closes the box with its button.
DialogScript::Step readMessage(QString& text);

// Types `text` key by key, as a keyboard of its alphabet would; QTest's own typing knows only
// ASCII keys. A character beyond the Basic Multilingual Plane comes as one key.
void typeText(QWidget* widget, const QString& text);

// What choosing from a context menu showed: the menu's entries, and the dialogs and
// messages that the entry brought.
struct MenuChoice {
    QStringList entries;
    QStringList dialogs;
    QList<int> messages;
};

// Chooses `entry` from the context menu that a right click on `widget` opens; `steps` answer
// the dialogs that the entry opens.
MenuChoice chooseFromContextMenu(QWidget* widget, const QString& entry,
                                 QList<DialogScript::Step> steps = {});
