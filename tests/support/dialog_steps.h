#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "dialog_script.h"

class QPlainTextEdit;

// Steps for a DialogScript, one per dialog.

// Replaces the file dialog's file name by `name` as typed keys, then presses Enter.
DialogScript::Step typeFileName(const QString& name);
// Puts `name` into the file dialog's file name at once, notes the name it proposed in `proposed`,
// then presses Enter. Typed key by key from inside a shortcut's or menu's action, the dialog's
// completer would take the Enter.
DialogScript::Step enterFileName(const QString& name, QString* proposed = nullptr);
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

// Opens the report box's context menu as the Menu key does and clicks its entry of that
// objectName; returns the objectNames of the entries it offered (enabled).
QStringList chooseFromReportMenu(QPlainTextEdit* box, const QString& entry);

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
