#include "ui/widgets/result_box.h"

#include <QEvent>

#include "state/program_state.h"
#include "ui/widgets/colours.h"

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

void ResultBox::setFormat(BoxFormat format) {
    m_format = std::move(format);
    m_formatSize = QSize();
    updateGeometry();
}

void ResultBox::setValue(Money value) {
    setText(formatBoxText(m_format, value, programState().currencySymbol));
}

QSize ResultBox::formatSize() const {
    if (!m_formatSize.isValid()) {
        // The label's own measure of the widest figure: digits, and "%" after a percentage.
        const int characters = m_format.width + (m_format.kind == BoxKind::Percentage ? 1 : 0);
        QLabel widest(QString(characters, u'0'));
        widest.setFont(font());
        widest.setFrameStyle(frameStyle());
        widest.setAlignment(alignment());
        widest.setIndent(indent());
        widest.setMargin(margin());
        widest.setTextFormat(textFormat());
        widest.setTextInteractionFlags(textInteractionFlags());
        m_formatSize = widest.sizeHint();
    }
    return m_formatSize;
}

QSize ResultBox::sizeHint() const {
    return m_format.width > 0 ? formatSize() : QLabel::sizeHint();
}

QSize ResultBox::minimumSizeHint() const {
    return m_format.width > 0 ? formatSize() : QLabel::minimumSizeHint();
}

void ResultBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_formatSize = QSize();
    }
    QLabel::changeEvent(event);
}
