/*
 * Makes up the text and file names that a random user enters, and sends text to a window as key
 * events. All choices are drawn from the caller's generator, so the same generator state gives the
 * same text. randomText() joins pieces from randomPiece(), randomFileName() uses the same helpers,
 * and typeText() is independent of both.
 */
#include "random_typing.h"

#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWindow>

namespace {

// Figures at and past the ends of what a money amount holds, in the forms people type them.
const QStringList HugeFigures = {"922337203685477.5807",
                                 "922337203685477.5808",
                                 "-922337203685477.5808",
                                 "922,337,203,685,477",
                                 "99999999999999999999999999999999",
                                 "1e308",
                                 "1.7976931348623157E+309",
                                 "-0.00000000001",
                                 "4294967296",
                                 "32768",
                                 "-32769",
                                 "0.99995",
                                 "123456789012.3456789"};

// Words and digits of other scripts, and characters that are easy to get wrong: a pair of
// surrogates, combining marks, invisible and direction marks, other minus signs and digits.
const QStringList OtherAlphabets = {
    QStringLiteral("Ελληνικά"),   QStringLiteral("Пенсия"),   QStringLiteral("投資信託"),
    QStringLiteral("صندوق"),      QStringLiteral("קרן"),      QStringLiteral("निवेश"),
    QStringLiteral("١٢٣٫٤٥"),     QStringLiteral("१२३४"),     QStringLiteral("１２３．４５"),
    QStringLiteral("½¾²³"),       QStringLiteral("€£¥₹"),     QStringLiteral("💰💶"),
    QStringLiteral("𝟗𝟖.𝟕"),       QStringLiteral("e\u0301"),  QStringLiteral("\u200b"),
    QStringLiteral("\u00a0"),     QStringLiteral("\u202e12"), QStringLiteral("\u22121"),
    QStringLiteral("Ñandú Çé ßø")};

const QString Signs = QStringLiteral("-+.,$%()/'\"*#;:\\ ");

QString digits(QRandomGenerator& random, int least, int most) {
    QString text;
    // The upper end of bounded() is excluded, hence most + 1: digits(random, 1, 6) gives one to
    // six digits. A `least` of 0 may give an empty text.
    for (int count = random.bounded(least, most + 1); count > 0; --count) {
        text += QChar('0' + random.bounded(10));
    }
    return text;
}

QString letters(QRandomGenerator& random, int least, int most) {
    QString text;
    for (int count = random.bounded(least, most + 1); count > 0; --count) {
        const char first = random.bounded(2) == 0 ? 'a' : 'A';
        text += QChar(first + random.bounded(26));
    }
    return text;
}

// Works for a QStringList and for the characters of a QString. The item is returned by value, so a
// caller may change it without touching the shared list. The list must not be empty.
template <typename List>
auto pick(QRandomGenerator& random, const List& list) {
    return list.at(random.bounded(int(list.size())));
}

QString randomPiece(QRandomGenerator& random) {
    // Ten equally likely rolls; plain short figures take two of them.
    switch (random.bounded(10)) {
        case 0:
        case 1:
            return digits(random, 1, 6);
        case 2:
            return digits(random, 1, 7) + "." + digits(random, 0, 5);
        case 3:
            return pick(random, HugeFigures);
        case 4:
            return digits(random, 15, 60);
        case 5:
            return letters(random, 1, 8);
        case 6:
            return pick(random, OtherAlphabets);
        case 7:
            return QString(pick(random, Signs));
        case 8:
            // Days run from 0 to 39 and months from 0 to 13, so impossible dates such as
            // 39/13/1600 come up beside real ones. Half the years have one or two digits, the
            // others four.
            return QString("%1/%2/%3")
                .arg(random.bounded(0, 40))
                .arg(random.bounded(0, 14))
                .arg(random.bounded(2) == 0 ? random.bounded(0, 100) : random.bounded(1600, 10000));
        default:
            return "-" + digits(random, 1, 9);
    }
}

Qt::Key keyOf(char32_t character) {
    // Letters carry their upper-case key; everything else the key of the character itself.
    return Qt::Key(QChar::toUpper(character));
}

}  // namespace

QString randomText(QRandomGenerator& random) {
    QString text;
    for (int pieces = random.bounded(1, 4); pieces > 0; --pieces) {
        text += randomPiece(random);
    }
    return text;
}

QString randomFileName(QRandomGenerator& random) {
    // The leading letter keeps the name from being empty or starting with a dot, whatever follows.
    QString name = letters(random, 1, 1);
    switch (random.bounded(4)) {
        case 0:
            name += letters(random, 0, 12);
            break;
        case 1:
            // A slash would turn the name into a path.
            name += pick(random, OtherAlphabets).remove('/');
            break;
        case 2:
            name += " " + digits(random, 1, 4);
            break;
        default:
            // At most 1 + 200 + 8 = 209 characters with the longest ending, below the usual limit
            // of 255.
            name += letters(random, 60, 200);
            break;
    }
    const QStringList endings = {".TQD", ".TQD", ".tqd", "", ".txt", ".TQD.TQD"};
    return name + pick(random, endings);
}

void typeText(QWindow* window, const QString& text, const std::function<bool()>& goOn) {
    const QPointer<QWindow> target(window);
    // toUcs4() joins surrogate pairs, so "💰💶" is two keys although it is four QChars.
    for (const char32_t character : text.toUcs4()) {
        // Any key may close and delete the window, so both conditions are checked again before
        // each one.
        if (target.isNull() || !goOn()) {
            return;
        }
        const QString typed = QString::fromUcs4(&character, 1);
        const Qt::KeyboardModifiers shift =
            QChar::isUpper(character) ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, window, keyOf(character), typed, shift);
    }
}
