#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs `action` on the next modal dialog once it is shown, so that a test can answer a dialog
// that the code under test opens with exec().
inline void whenModalShown(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}
