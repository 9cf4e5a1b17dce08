#pragma once

#include <QApplication>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "state/program_state.h"

// Closes every message box shown while it lives with its Exit button and keeps their numbers, so
// that a test can check which messages an action showed, none included.
class MessageRecorder {
public:
    MessageRecorder() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || !dialog->isVisible() || dialog->objectName() != "AMsgbox") {
                return;
            }
            m_shown.append(programState().dialogs.messageNumber);
            if (m_onShown) {
                m_onShown();
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>("AMsgExit"), Qt::LeftButton);
        });
        m_timer.start();
    }

    QList<int> shown() const { return m_shown; }
    // Runs while each message is on screen, to look at what the action had done by then.
    void onShown(std::function<void()> look) { m_onShown = std::move(look); }

private:
    QTimer m_timer;
    QList<int> m_shown;
    std::function<void()> m_onShown;
};
