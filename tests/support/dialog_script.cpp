/*
 * Answers modal dialogs from a timer, because exec() blocks the test but keeps the event loop
 * running. Each script enters itself in a shared list on creation and leaves it on destruction,
 * and poll acts only for the last one in it.
 */
#include "dialog_script.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "controls.h"
#include "state/program_state.h"

namespace {
QList<DialogScript*>& liveScripts() {
    static QList<DialogScript*> scripts;
    return scripts;
}
}  // namespace

DialogScript::DialogScript(QList<Step> steps, Messages messages)
    : m_steps(std::move(steps)), m_messageHandling(messages) {
    liveScripts().append(this);
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

DialogScript::~DialogScript() {
    liveScripts().removeOne(this);
}

bool DialogScript::overtaken() const {
    return liveScripts().last() != this;
}

void DialogScript::poll() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (overtaken() || dialog == nullptr || !dialog->isVisible() || dialog == m_handled) {
        return;
    }
    // Noted before answering, since a step may run the event loop and let the timer call poll
    // again for the same dialog.
    m_handled = dialog;
    const QString name = dialog->objectName();
    if (name == "AMsgbox" && m_messageHandling == Messages::Closed) {
        messages << programState().dialogs.messageNumber;
        if (m_onMessage) {
            m_onMessage();
        }
        QTest::mouseClick(control<QPushButton>(dialog, "AMsgExit"), Qt::LeftButton);
        return;
    }
    seen << (name.isEmpty() ? dialog->metaObject()->className() : name);
    if (name == "AllYesNo") {
        questions << control<QLabel>(dialog, "Label1")->text();
    }
    if (m_steps.isEmpty()) {
        if (auto* box = qobject_cast<QDialog*>(dialog)) {
            box->reject();
        }
        return;
    }
    // The step is removed before it runs, so a dialog opened during it gets the following one.
    m_steps.takeFirst()(dialog);
}

void whenModalShown(DialogScript::Step action) {
    // The step needs the script's address before the script exists, so it reads it from this
    // shared cell, filled below.
    auto script = std::make_shared<DialogScript*>();
    // The script goes once its one step has run, so it answers no later dialog.
    *script = new DialogScript({[script, action](QWidget* dialog) {
                                   action(dialog);
                                   // Deletion waits for the event loop because the script's own
                                   // poll is still running here.
                                   QTimer::singleShot(0, [gone = *script] { delete gone; });
                               }},
                               DialogScript::Messages::Scripted);
}
