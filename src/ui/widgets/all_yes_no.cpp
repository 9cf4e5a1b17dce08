#include "ui/widgets/all_yes_no.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/widgets/button_widths.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/dialog_placement.h"

AllYesNo::AllYesNo(QWidget* workWindow, Preset preset) : QDialog(workWindow) {
    setObjectName("AllYesNo");
    setWindowTitle("Help");

    auto* question = new QLabel(questionText(programState().dialogs.questionNumber), this);
    question->setObjectName("Label1");
    // Question 3 carries a file name: shown as written, never read as markup.
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    question->setMargin(6);
    paintLabel(question, ProgramColour::Help);

    auto answerButton = [this](const QString& name, const QString& caption, int answer) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, [this, answer] {
            programState().dialogs.questionNumber = std::int16_t(answer);
            accept();
        });
        return button;
    };
    QPushButton* yes = answerButton("AllYes", "&Yes", 6);
    QPushButton* no = answerButton("AllNo", "&No", 0);
    matchButtonWidths({yes, no});
    if (preset == Preset::No) {
        no->setDefault(true);
        no->setFocus();
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(yes);
    buttons->addStretch();
    buttons->addWidget(no);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question, 1);
    layout->addLayout(buttons);
    fitQuestion(question, layout);
}

void AllYesNo::fitQuestion(const QLabel* question, const QLayout* layout) {
    // A question naming a path gets the room it needs: a line breaks only at a blank.
    int widestWord = 0;
    for (const QString& word : question->text().split(u' ')) {
        widestWord = std::max(widestWord, question->fontMetrics().horizontalAdvance(word));
    }
    const QMargins margins = layout->contentsMargins();
    const int roomBeside = margins.left() + margins.right() + 2 * question->margin() +
                           2 * question->fontMetrics().averageCharWidth();
    const int screenWidth = screen()->availableGeometry().width() * 3 / 4;
    const int width = std::min(std::max(320, widestWord + roomBeside), screenWidth);
    resize(width, std::max(140, layout->totalHeightForWidth(width)));
}

void AllYesNo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOverWorkWindow(this, parentWidget(), PlacedDialog::Question);
}
