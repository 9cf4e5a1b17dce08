#include "ui/widgets/all_yes_no.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/widgets/button_widths.h"
#include "ui/widgets/colours.h"
#include "ui/widgets/dialog_placement.h"
#include "ui/widgets/text_fit.h"

namespace {
// A Yes to these throws data away, so an Enter alone must not give it.
bool yesDestroysData(int question) {
    return question == int(Question::DeleteRecord) || question == int(Question::DeleteFund);
}
}  // namespace

AllYesNo::AllYesNo(QWidget* workWindow, Preset preset) : QDialog(workWindow) {
    setObjectName("AllYesNo");
    setWindowTitle("Help");

    const int number = programState().dialogs.questionNumber;
    auto* question = new QLabel(questionText(number), this);
    question->setObjectName("Label1");
    // Question 3 carries a file name: shown as written, never read as markup.
    question->setTextFormat(Qt::PlainText);
    question->setWordWrap(true);
    const int margin = 6;
    question->setMargin(margin);
    question->setFixedSize(wrappedTextSize(question->fontMetrics(), question->text(), 36, 60) +
                           QSize(2 * margin, 4 * margin));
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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(yes);
    buttons->addStretch();
    buttons->addWidget(no);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question, 1);
    layout->addLayout(buttons);
    keepToContentSize(this);
    QPushButton* safe = preset == Preset::No || yesDestroysData(number) ? no : yes;
    safe->setDefault(true);
    safe->setFocus();
}

void AllYesNo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeOverWorkWindow(this, parentWidget(), PlacedDialog::Question);
}
