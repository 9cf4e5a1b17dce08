#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers the modal dialogs that the code under test opens with exec(). Only the latest script
// alive answers, so a test can follow one action's script by another's.
//
// Message boxes are closed with their button and noted by number, unless the script is told to
// take them as steps. Every other dialog takes the next step, in order, and is noted by its
// objectName (its class name when it has none); a question's text is noted as well. A dialog
// beyond the steps is cancelled.
class DialogScript {
public:
    using Step = std::function<void(QWidget*)>;
    enum class Messages { Closed, Scripted };

    explicit DialogScript(QList<Step> steps = {}, Messages messages = Messages::Closed);
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // Runs while each closed message is on screen, to look at what the action had done by then.
    void onMessage(std::function<void()> look) { m_onMessage = std::move(look); }
    bool allStepsTaken() const { return m_steps.isEmpty(); }
    // True when another script was made after this one and is still alive.
    bool overtaken() const;

    QList<int> messages;    // numbers of the closed messages
    QStringList seen;       // the other dialogs, by name
    QStringList questions;  // the texts of the questions asked

private:
    void poll();

    QList<Step> m_steps;
    Messages m_messageHandling;
    std::function<void()> m_onMessage;
    QTimer m_timer;
    QPointer<QWidget> m_handled;
};

// Runs `action` on the next modal dialog once it is shown, whatever it is.
void whenModalShown(DialogScript::Step action);
