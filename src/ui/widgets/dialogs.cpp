#include "ui/widgets/dialogs.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "state/program_state.h"
#include "ui/widgets/all_yes_no.h"
#include "ui/widgets/amsgbox.h"
#include "ui/widgets/modal_close_guard.h"
#include "ui/widgets/printer_header_input.h"

namespace {

void showMessageNow(Message message, QWidget* workWindow, const QStringList& details) {
    programState().dialogs.messageNumber = std::int16_t(message);
    programState().dialogs.messageDetails = details;
    execHeld(new AMsgbox(workWindow));
}

class ReleaseWatch : public QObject {
public:
    ReleaseWatch(QWidget* workWindow, std::function<void()> show)
        : m_workWindow(workWindow), m_show(std::move(show)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            QGuiApplication::mouseButtons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            // Queued, so that the release reaches its widget and clicks it first; a dialog the
            // click opens gets the message on top. A click that left the window took what the
            // box had to say with it.
            QTimer::singleShot(0, qApp, [workWindow = m_workWindow, show = std::move(m_show)] {
                if (workWindow && workWindow->isVisible()) {
                    show();
                }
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

bool pressUnderWay() {
    return LeavingByPress::underWay() && QGuiApplication::mouseButtons() != Qt::NoButton;
}

void afterPointerRelease(QWidget* workWindow, std::function<void()> show) {
    qApp->installEventFilter(new ReleaseWatch(workWindow, std::move(show)));
}

void showMessage(Message message, QWidget* workWindow, const QStringList& details) {
    if (!pressUnderWay()) {
        showMessageNow(message, workWindow, details);
        return;
    }
    afterPointerRelease(workWindow, [message, workWindow, details] {
        // It may come over a message of the click's own, which keeps its number.
        DialogHandOver& dialogs = programState().dialogs;
        const DialogHandOver before = dialogs;
        showMessageNow(message, workWindow, details);
        dialogs.messageNumber = before.messageNumber;
        dialogs.messageDetails = before.messageDetails;
    });
}

bool showMessageWithOffer(Message message, const QString& offer, QWidget* workWindow) {
    programState().dialogs.messageNumber = std::int16_t(message);
    return execHeld(new AMsgbox(workWindow, offer)) == AMsgbox::OfferTaken;
}

Answer askYesNo(Question question, QWidget* workWindow, AllYesNo::Preset preset) {
    std::int16_t& answer = programState().dialogs.questionNumber;
    answer = std::int16_t(question);
    execHeld(new AllYesNo(workWindow, preset));
    switch (answer) {
        case 6:
            return Answer::Yes;
        case 0:
            return Answer::No;
        default:
            return Answer::Dismissed;
    }
}

bool askQuestion(Question question, QWidget* workWindow) {
    return askYesNo(question, workWindow) == Answer::Yes;
}

QString askLine(QWidget* workWindow, const QString& labelCaption, const QString& acceptCaption,
                const LineRule& rule) {
    execHeld(new PrinterHeaderInput(workWindow, labelCaption, acceptCaption, rule));
    return programState().dialogs.inputDialogText;
}
