#include <QTest>

#include "../support/scoped_locale.h"
#include "state/key_filters.h"
#include "state/program_state.h"

enum class Filter { Numeric, WholeNumber };
// The filter column carries this enum through Qt's meta-type system, which has to know the type.
Q_DECLARE_METATYPE(Filter)

class TestKeyFilters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filter_data();
    void filter();
    void commaByLocale_data();
    void commaByLocale();
};

void TestKeyFilters::filter_data() {
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<QString>("keyFilterText");
    QTest::addColumn<int>("extraDecimals");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("letThrough");
    QTest::addColumn<int>("extraDecimalsAfter");

    const auto numeric = Filter::Numeric;
    QTest::newRow("digit without period") << numeric << "1234" << 0 << QChar('5') << true << 0;
    QTest::newRow("second decimal") << numeric << "12.3" << 0 << QChar('4') << true << 0;
    QTest::newRow("third decimal") << numeric << "12.34" << 0 << QChar('5') << false << 0;
    // An allowance of 3 lets the third decimal in. With a period in the text it reads 0
    // afterwards, whether the key passed or, as in the next row, was refused.
    QTest::newRow("third decimal, extra 3") << numeric << "6.12" << 3 << QChar('5') << true << 0;
    QTest::newRow("fourth decimal, extra 3") << numeric << "6.125" << 3 << QChar('1') << false << 0;
    QTest::newRow("fourth decimal, extra 4") << numeric << "1.234" << 4 << QChar('5') << true << 0;
    // Two decimals are the normal limit, so an allowance of 2 changes nothing and is left as it
    // was.
    QTest::newRow("extra 2 is no extra") << numeric << "1.23" << 2 << QChar('4') << false << 2;
    QTest::newRow("extra kept until a period") << numeric << "12" << 3 << QChar('4') << true << 3;
    // Three characters follow the first period of .1.2, so the key is refused; counted from the
    // last period there would be one, and it would pass.
    QTest::newRow("period counted from the first")
        << numeric << ".1.2" << 0 << QChar('3') << false << 0;
    QTest::newRow("second period") << numeric << "1.2" << 0 << QChar('.') << true << 0;
    QTest::newRow("backspace at the limit") << numeric << "1.23" << 0 << QChar(8) << true << 0;
    QTest::newRow("delete character") << numeric << "1.23" << 0 << QChar(127) << true << 0;
    QTest::newRow("letter") << numeric << "" << 0 << QChar('a') << false << 0;
    QTest::newRow("minus") << numeric << "" << 0 << QChar('-') << false << 0;
    QTest::newRow("comma") << numeric << "1" << 0 << QChar(',') << false << 0;
    QTest::newRow("blank") << numeric << "1" << 0 << QChar(' ') << false << 0;
    QTest::newRow("currency sign") << numeric << "" << 0 << QChar('$') << false << 0;
    // QChar::isDigit() accepts this character, so a filter built on it would fail here.
    QTest::newRow("non-ASCII digit") << numeric << "" << 0 << QChar(0x0663) << false << 0;

    const auto whole = Filter::WholeNumber;
    QTest::newRow("whole: digit") << whole << "2" << 0 << QChar('7') << true << 0;
    QTest::newRow("whole: period") << whole << "2" << 0 << QChar('.') << false << 0;
    QTest::newRow("whole: backspace") << whole << "2" << 0 << QChar(8) << true << 0;
    QTest::newRow("whole: delete character") << whole << "2" << 0 << QChar(127) << true << 0;
    QTest::newRow("whole: minus") << whole << "" << 0 << QChar('-') << false << 0;
    QTest::newRow("whole: non-ASCII digit") << whole << "" << 0 << QChar(0x0663) << false << 0;
}

void TestKeyFilters::filter() {
    QFETCH(Filter, filter);
    QFETCH(QString, keyFilterText);
    QFETCH(int, extraDecimals);
    QFETCH(QChar, key);
    QFETCH(bool, letThrough);
    QFETCH(int, extraDecimalsAfter);

    InputBoxState& box = programState().inputBox;
    // The state outlives a row, so both fields are set afresh each time.
    box.keyFilterText = keyFilterText;
    box.extraDecimals = std::int16_t(extraDecimals);
    const bool passed =
        filter == Filter::Numeric ? NumericKeyFilter(key) : WholeNumberKeyFilter(key);
    QCOMPARE(passed, letThrough);
    QCOMPARE(box.extraDecimals, extraDecimalsAfter);
    QCOMPARE(box.keyFilterText, keyFilterText);
}

void TestKeyFilters::commaByLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<bool>("fromKeypad");
    QTest::addColumn<QChar>("read");
    QTest::newRow("de_DE comma") << "de_DE" << QChar(',') << false << QChar('.');
    QTest::newRow("fr_FR comma") << "fr_FR" << QChar(',') << false << QChar('.');
    QTest::newRow("de_DE period") << "de_DE" << QChar('.') << false << QChar('.');
    QTest::newRow("de_DE digit") << "de_DE" << QChar('7') << false << QChar('7');
    QTest::newRow("de_DE letter") << "de_DE" << QChar('a') << false << QChar('a');
    QTest::newRow("en_US comma stays a comma") << "en_US" << QChar(',') << false << QChar(',');
    QTest::newRow("en_US keypad comma") << "en_US" << QChar(',') << true << QChar('.');
    QTest::newRow("en_US keypad period") << "en_US" << QChar('.') << true << QChar('.');
    QTest::newRow("en_US keypad digit") << "en_US" << QChar('5') << true << QChar('5');
}

void TestKeyFilters::commaByLocale() {
    QFETCH(QString, locale);
    QFETCH(QChar, typed);
    QFETCH(bool, fromKeypad);
    QFETCH(QChar, read);
    const ScopedLocale desktop(locale);
    QCOMPARE(NumericKeyOf(typed, fromKeypad), read);
}

QTEST_APPLESS_MAIN(TestKeyFilters)
#include "tst_key_filters.moc"
