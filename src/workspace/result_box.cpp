#include "workspace/result_box.h"

#include "shell/colours.h"
#include "state/program_state.h"

ResultBox::ResultBox(const QString& objectName, BoxFormat format, QWidget* parent)
    : QLabel(parent), m_format(std::move(format)) {
    setObjectName(objectName);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    paintLabel(this, ProgramColour::Result);
}

void ResultBox::setValue(Money value) {
    setText(formatBoxText(m_format, value, programState().currencySymbol));
}
