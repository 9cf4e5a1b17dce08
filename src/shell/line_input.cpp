#include "shell/line_input.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "shell/colours.h"

LineInput makeLineInput(QDialog* dialog, const LineInputNames& names,
                        std::function<void(const QString&)> accepted) {
    LineInput input;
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

    input.buttons = new QHBoxLayout;
    input.buttons->addWidget(input.accept);
    input.buttons->addStretch();
    input.buttons->addWidget(cancel);
    return input;
}
