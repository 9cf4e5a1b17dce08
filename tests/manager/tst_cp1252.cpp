#include <QTest>

#include "funds/cp1252.h"

class TestCp1252 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyByteSurvivesARoundTrip();
    void charactersMapToTheirBytes_data();
    void charactersMapToTheirBytes();
    void charactersOutsideTheCodePageBecomeTheSubstitute_data();
    void charactersOutsideTheCodePageBecomeTheSubstitute();
};

// Also covers the byte values to which CP1252 assigns no character, such as 0x81: decoding must
// give each a character of its own, or encoding could not restore it.
void TestCp1252::everyByteSurvivesARoundTrip() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        bytes.append(char(b));
    }
    const QString text = decodeCp1252(bytes);
    // One character per byte; the zero byte at the start must not end the text.
    QCOMPARE(text.size(), 256);
    QCOMPARE(encodeCp1252(text), bytes);
}

// Bytes 0x80 to 0x9F are where CP1252 departs from Latin-1, so most rows lie there. From 0xA0 up
// the byte equals the code point, as with é, U+00E9.
void TestCp1252::charactersMapToTheirBytes_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("byte");
    QTest::newRow("euro sign") << QStringLiteral("€") << 0x80;
    QTest::newRow("low single quote") << QStringLiteral("‚") << 0x82;
    QTest::newRow("per mille") << QStringLiteral("‰") << 0x89;
    QTest::newRow("S with caron") << QStringLiteral("Š") << 0x8A;
    QTest::newRow("right single quote") << QStringLiteral("’") << 0x92;
    QTest::newRow("trade mark") << QStringLiteral("™") << 0x99;
    QTest::newRow("Y with diaeresis") << QStringLiteral("Ÿ") << 0x9F;
    QTest::newRow("no-break space") << QStringLiteral("\u00A0") << 0xA0;
    QTest::newRow("e acute") << QStringLiteral("é") << 0xE9;
    QTest::newRow("u umlaut") << QStringLiteral("ü") << 0xFC;
    QTest::newRow("plain letter") << QStringLiteral("A") << 0x41;
}

void TestCp1252::charactersMapToTheirBytes() {
    QFETCH(QString, character);
    QFETCH(int, byte);
    const QByteArray encoded(1, char(byte));
    QCOMPARE(encodeCp1252(character), encoded);
    QCOMPARE(decodeCp1252(encoded), character);
}

void TestCp1252::charactersOutsideTheCodePageBecomeTheSubstitute_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("Greek omega") << QStringLiteral("aΩb") << QByteArray("a?b");
    QTest::newRow("c with circumflex") << QStringLiteral("ĉ") << QByteArray("?");
    // The character takes two UTF-16 units, so four units must become three bytes, not four.
    QTest::newRow("character beyond the BMP, one substitute")
        << QStringLiteral("x\U0001F600y") << QByteArray("x?y");
    // Built from a QChar because a string literal cannot name a surrogate by its code point.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
}

// Tested one way only, since a question mark cannot lead back to the character it replaced.
void TestCp1252::charactersOutsideTheCodePageBecomeTheSubstitute() {
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    QCOMPARE(encodeCp1252(text), encoded);
}

// No widgets are used, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
