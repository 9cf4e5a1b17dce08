#include "shell/dialogs.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "shell/all_yes_no.h"
#include "shell/amsgbox.h"
#include "shell/printer_header_input.h"
#include "state/program_state.h"

namespace {

// A message held back for a press comes once the click's own dialogs are closed, and not at all
// when the click left its window: what the box had to say went with the window.
void showWhenFree(const QPointer<QWidget>& workWindow, const std::function<void()>& show) {
    if (!workWindow || !workWindow->isVisible()) {
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(50, qApp, [workWindow, show] { showWhenFree(workWindow, show); });
        return;
    }
    show();
}

class ReleaseWatch : public QObject {
public:
    ReleaseWatch(QWidget* workWindow, std::function<void()> show)
        : m_workWindow(workWindow), m_show(std::move(show)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            QGuiApplication::mouseButtons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            // Queued, so that the release reaches its widget and clicks it first.
            QTimer::singleShot(0, qApp, [workWindow = m_workWindow, show = std::move(m_show)] {
                showWhenFree(workWindow, show);
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_workWindow;
    std::function<void()> m_show;
};

}  // namespace

void afterPointerRelease(QWidget* workWindow, std::function<void()> show) {
    if (!LeavingByPress::underWay() || QGuiApplication::mouseButtons() == Qt::NoButton) {
        show();
        return;
    }
    qApp->installEventFilter(new ReleaseWatch(workWindow, std::move(show)));
}

void showMessage(Message message, QWidget* workWindow, const QStringList& details) {
    afterPointerRelease(workWindow, [message, workWindow, details] {
        programState().dialogs.messageNumber = std::int16_t(message);
        programState().dialogs.messageDetails = details;
        AMsgbox(workWindow).exec();
    });
}

bool showMessageWithOffer(Message message, const QString& offer, QWidget* workWindow) {
    programState().dialogs.messageNumber = std::int16_t(message);
    return AMsgbox(workWindow, offer).exec() == AMsgbox::OfferTaken;
}

Answer askYesNo(Question question, QWidget* workWindow) {
    // The same field carries the question in and the answer out, so the reference sees what the
    // dialog wrote.
    std::int16_t& answer = programState().dialogs.questionNumber;
    answer = std::int16_t(question);
    AllYesNo(workWindow).exec();
    switch (answer) {
        case 6:
            return Answer::Yes;
        case 0:
            return Answer::No;
        // A dismissed box leaves the question's number, 1 to 5. A new question must therefore not
        // be numbered 0 or 6.
        default:
            return Answer::Dismissed;
    }
}

bool askQuestion(Question question, QWidget* workWindow) {
    return askYesNo(question, workWindow) == Answer::Yes;
}

QString askLine(QWidget* workWindow, const QString& labelCaption, const QString& acceptCaption,
                const LineRule& rule) {
    PrinterHeaderInput(workWindow, labelCaption, acceptCaption, rule).exec();
    return programState().dialogs.inputDialogText;
}
