#include "ui/widgets/amsgbox.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/dialog_placement.h"

AMsgbox::AMsgbox(QWidget* workWindow, const QString& offer) : QDialog(workWindow) {
    setObjectName("AMsgbox");
    setWindowTitle("Help");

    auto* text = new QPlainTextEdit(messageText(programState().dialogs.messageNumber), this);
    text->setObjectName("TextMsg");
    text->setReadOnly(true);
    paintBox(text, ProgramColour::Help);

    auto* exit = new QPushButton("E&xit", this);
    exit->setObjectName("AMsgExit");
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (!offer.isEmpty()) {
        auto* offerButton = new QPushButton(offer, this);
        offerButton->setObjectName("AMsgOffer");
        connect(offerButton, &QPushButton::clicked, this, [this] { done(OfferTaken); });
        buttons->addWidget(offerButton);
    }
    buttons->addWidget(exit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    resize(340, 150);
    exit->setFocus();
}

void AMsgbox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOverWorkWindow(this, parentWidget(), PlacedDialog::Message);
}
