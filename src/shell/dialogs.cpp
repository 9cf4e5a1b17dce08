#include "shell/dialogs.h"

#include "shell/all_yes_no.h"
#include "shell/amsgbox.h"
#include "shell/printer_header_input.h"
#include "state/program_state.h"

void showMessage(Message message, QWidget* workWindow, const QStringList& details) {
    programState().dialogs.messageNumber = std::int16_t(message);
    programState().dialogs.messageDetails = details;
    AMsgbox(workWindow).exec();
}

bool showMessageWithOffer(Message message, const QString& offer, QWidget* workWindow) {
    programState().dialogs.messageNumber = std::int16_t(message);
    return AMsgbox(workWindow, offer).exec() == AMsgbox::OfferTaken;
}

Answer askYesNo(Question question, QWidget* workWindow) {
    std::int16_t& answer = programState().dialogs.questionNumber;
    answer = std::int16_t(question);
    AllYesNo(workWindow).exec();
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
    PrinterHeaderInput(workWindow, labelCaption, acceptCaption, rule).exec();
    return programState().dialogs.inputDialogText;
}
