#include "funds/cp1252.h"

#include <array>

namespace {

// 0x80-0x9F; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte for a character of the Basic Multilingual Plane, or -1.
int byteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c) {
            return int(0x80 + i);
        }
    }
    return -1;
}

}  // namespace

bool cp1252Holds(char32_t character) {
    return character <= 0xFFFF && byteOf(char16_t(character)) >= 0;
}

QString decodeCp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80] : byte);
    }
    return text;
}

QByteArray encodeCp1252(QStringView text, char substitute) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;  // one substitute for the whole character
            bytes.append(substitute);
            continue;
        }
        const int byte = byteOf(c.unicode());
        bytes.append(byte < 0 ? substitute : char(byte));
    }
    return bytes;
}
