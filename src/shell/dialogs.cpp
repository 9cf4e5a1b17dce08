#include "shell/dialogs.h"

#include "shell/all_yes_no.h"
#include "shell/amsgbox.h"
#include "shell/printer_header_input.h"
#include "state/program_state.h"

void showMessage(Message message, QWidget* workWindow) {
    programState().dialogs.messageNumber = std::int16_t(message);
    AMsgbox(workWindow).exec();
}

bool showMessageWithOffer(Message message, const QString& offer, QWidget* workWindow) {
    programState().dialogs.messageNumber = std::int16_t(message);
    return AMsgbox(workWindow, offer).exec() == AMsgbox::OfferTaken;
}

bool askQuestion(Question question, QWidget* workWindow) {
    programState().dialogs.questionNumber = std::int16_t(question);
    AllYesNo(workWindow).exec();
    return programState().dialogs.questionNumber == 6;
}

QString askLine(QWidget* workWindow, const QString& labelCaption, const QString& acceptCaption) {
    PrinterHeaderInput(workWindow, labelCaption, acceptCaption).exec();
    return programState().dialogs.inputDialogText;
}
