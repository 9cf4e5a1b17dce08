#include "ui/widgets/amsgbox.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/dialog_placement.h"
#include "ui/widgets/text_fit.h"

AMsgbox::AMsgbox(QWidget* workWindow, const QString& offer) : QDialog(workWindow) {
    setObjectName("AMsgbox");
    setWindowTitle("Help");

    auto* text = new QPlainTextEdit(messageText(programState().dialogs.messageNumber), this);
    text->setObjectName("TextMsg");
    text->setReadOnly(true);
    paintBox(text, ProgramColour::Help);
    // The whole text in view, up to a screenful of lines; beyond that the box scrolls. A line to
    // spare, as the box counts only whole lines as in view.
    const QFontMetrics metrics = text->fontMetrics();
    const QSize wrapped = wrappedTextSize(metrics, text->toPlainText(), 30, 64);
    const int frame = 2 * (text->frameWidth() + int(text->document()->documentMargin()));
    const int lines = wrapped.height() / metrics.lineSpacing() + 1;
    text->setFixedSize(wrapped.width() + frame,
                       std::clamp(lines + 1, 3, 20) * metrics.lineSpacing() + frame);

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
    keepToContentSize(this);
    exit->setFocus();
}

void AMsgbox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOverWorkWindow(this, parentWidget(), PlacedDialog::Message);
}
