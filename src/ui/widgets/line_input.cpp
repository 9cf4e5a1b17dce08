#include "ui/widgets/line_input.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/button_widths.h"
#include "ui/widgets/colours.h"

namespace {
// A prompt may carry a run of blanks meant for a fixed-width form; shown as rich text the run
// collapses to one blank and the prompt wraps at word ends like any other.
QLabel* makePrompt(QDialog* dialog, const LineInputNames& names) {
    auto* prompt = new QLabel(names.promptCaption.toHtmlEscaped(), dialog);
    prompt->setObjectName(names.prompt);
    prompt->setTextFormat(Qt::RichText);
    prompt->setWordWrap(true);
    prompt->setMargin(4);
    paintLabel(prompt, ProgramColour::Help);
    return prompt;
}
}  // namespace

LineInput makeLineInput(QDialog* dialog, const LineInputNames& names,
                        std::function<void(const QString&)> accepted) {
    LineInput input;
    input.prompt = makePrompt(dialog, names);
    input.line = new QLineEdit(dialog);
    input.line->setObjectName(names.line);
    input.line->installEventFilter(dialog);
    paintBox(input.line, ProgramColour::Input);

    input.accept = new QPushButton(names.acceptCaption, dialog);
    input.accept->setObjectName(names.accept);
    QObject::connect(input.accept, &QPushButton::clicked, dialog,
                     [dialog, line = input.line, accepted] {
                         accepted(line->text());
                         dialog->accept();
                     });
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
    cancel->setObjectName(names.cancel);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    matchButtonWidths({input.accept, cancel});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(input.accept);
    buttons->addStretch();
    buttons->addWidget(cancel);
    input.layout = new QVBoxLayout(dialog);
    input.layout->addWidget(input.prompt);
    input.layout->addWidget(input.line);
    input.layout->addLayout(buttons);
    // As wide as a short sentence, and only as tall as the prompt needs at that width.
    constexpr int Width = 360;
    const int height = dialog->heightForWidth(Width);
    dialog->resize(Width, height > 0 ? height : dialog->sizeHint().height());
    return input;
}
