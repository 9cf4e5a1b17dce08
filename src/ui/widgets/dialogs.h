#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "ui/widgets/all_yes_no.h"
#include "ui/widgets/printer_header_input.h"

#include "state/dialog_texts.h"

class QWidget;

// The program's own modal dialogs. Each takes its question from program-wide state and leaves its
// answer there (MessageNumber, QuestionNumber, InputDialogText); these helpers set the number,
// show the dialog placed relative to `workWindow` (the work window in use) and return when it
// closes.

// Alive around a box's leaving; `byPress` when a mouse press moved the focus elsewhere. A message
// shown then would take the press's release, and the button pressed would stay drawn pressed and
// never be clicked: messages wait until the release has been handled.
class LeavingByPress {
public:
    explicit LeavingByPress(bool byPress) : m_counted(byPress) { s_depth += m_counted; }
    ~LeavingByPress() { s_depth -= m_counted; }
    LeavingByPress(const LeavingByPress&) = delete;
    LeavingByPress& operator=(const LeavingByPress&) = delete;
    static bool underWay() { return s_depth > 0; }

private:
    const int m_counted;
    static inline int s_depth = 0;
};

// True while a box is left by a press and the pointer is still down: a message must then wait.
bool pressUnderWay();

// Runs `show` (a message's showing) once the pointer's release has clicked what it was released
// on; a dialog the click opens gets the message on top. Nothing runs if the click closed or hid
// `workWindow`.
void afterPointerRelease(QWidget* workWindow, std::function<void()> show);

// Shows `message` in AMsgbox, with what it names as MessageDetails; while a press is under way,
// after its release (see afterPointerRelease).
void showMessage(Message message, QWidget* workWindow, const QStringList& details = {});

// Shows `message` in AMsgbox with a second button captioned `offer`; true when it was pressed.
bool showMessageWithOffer(Message message, const QString& offer, QWidget* workWindow);

// How a question of AllYesNo was answered. Dismissed: closed by Escape or the close box, which
// leaves the question's own number in QuestionNumber.
enum class Answer { Yes, No, Dismissed };

// Asks `question` in AllYesNo, with Enter pressing the `preset` answer at first.
Answer askYesNo(Question question, QWidget* workWindow,
                AllYesNo::Preset preset = AllYesNo::Preset::Yes);

// Asks `question` in AllYesNo; true when answered Yes (QuestionNumber == 6).
bool askQuestion(Question question, QWidget* workWindow);

// Shows PrinterHeaderInput; empty captions keep the dialog's own. Returns InputDialogText, which
// is "1" when cancelled.
QString askLine(QWidget* workWindow, const QString& labelCaption = QString(),
                const QString& acceptCaption = QString(), const LineRule& rule = {});
