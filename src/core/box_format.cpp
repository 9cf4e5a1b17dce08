#include "core/box_format.h"

#include "core/number_patterns.h"

namespace {

QString field(const QString& text, int width) {
    return width > 0 ? RSetField(text, width) : text;
}

}  // namespace

QString formatBoxText(const BoxFormat& format, Money value, const QString& currencySymbol) {
    const QString figure = FormatPattern(value, format.pattern);
    switch (format.kind) {
        case BoxKind::Money:
            return field(currencySymbol + figure, format.width);
        case BoxKind::Percentage:
            return field(figure, format.width) + u'%';
        case BoxKind::Years:
        case BoxKind::Number:
            return field(figure, format.width);
        case BoxKind::Text:
            break;
    }
    return QString();
}
