#include "ui/widgets/character_filter.h"

CharacterFilter::CharacterFilter(QObject* parent, Keeps keeps, LeftOut leftOut)
    : QValidator(parent), m_keeps(std::move(keeps)), m_leftOut(std::move(leftOut)) {}

QValidator::State CharacterFilter::validate(QString& input, int& position) const {
    QString kept;
    QString refused;
    int keptBeforeCursor = 0;
    qsizetype i = 0;
    while (i < input.size()) {
        // A character beyond the Basic Multilingual Plane is two units and goes as one.
        const qsizetype length =
            input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const QStringView character = QStringView(input).sliced(i, length);
        const char32_t code = character.toUcs4().constFirst();
        if (code == U'"') {
            // left out without a word
        } else if (m_keeps && !m_keeps(code)) {
            refused += character;
        } else {
            kept += character;
            if (i < position) {
                keptBeforeCursor += int(length);
            }
        }
        i += length;
    }
    if (kept.size() != input.size()) {
        input = kept;
        position = keptBeforeCursor;
    }
    if (!refused.isEmpty() && m_leftOut) {
        m_leftOut(refused);
    }
    return Acceptable;
}
