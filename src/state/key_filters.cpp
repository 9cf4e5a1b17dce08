#include "state/key_filters.h"

#include <QLocale>

#include "state/program_state.h"

namespace {

constexpr char16_t Backspace = 8;
constexpr char16_t DeleteCharacter = 127;

bool isAsciiDigit(QChar key) {
    return key >= u'0' && key <= u'9';
}

bool isEditingKey(QChar key) {
    return key == Backspace || key == DeleteCharacter;
}

}  // namespace

bool NumericKeyFilter(QChar key) {
    if (isEditingKey(key) || key == u'.') {
        return true;
    }
    if (!isAsciiDigit(key)) {
        return false;
    }
    InputBoxState& box = programState().inputBox;
    const qsizetype period = box.keyFilterText.indexOf(u'.') + 1;  // counted from 1
    if (period == 0) {
        return true;
    }
    qsizetype limit = period + 2;
    if (box.extraDecimals > 2) {
        limit = period + box.extraDecimals;
        box.extraDecimals = 0;
    }
    return box.keyFilterText.size() < limit;
}

bool WholeNumberKeyFilter(QChar key) {
    return isEditingKey(key) || isAsciiDigit(key);
}

QChar NumericKeyOf(QChar typed, bool fromKeypad) {
    if (typed == u',' && (fromKeypad || QLocale().decimalPoint() == u",")) {
        return u'.';
    }
    return typed;
}
