#include <QTest>

#include "core/box_format.h"

// Lets QTest hold a BoxKind in a data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BoxKind)

class TestBoxFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boxText_data();
    void boxText();
};

void TestBoxFormat::boxText_data() {
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("text");

    const QString money = "####,,###.00";
    const QString fourDecimals = "####,,##0.0000";
    // The symbol counts in the width: "$10,000.00" has 10 characters, so 3 blanks lead it to 13.
    QTest::newRow("money") << BoxKind::Money << money << 13 << 10000.0 << "$"
                           << "   $10,000.00";
    QTest::newRow("money zero") << BoxKind::Money << money << 13 << 0.0 << "$"
                                << "         $.00";
    QTest::newRow("money, longer symbol") << BoxKind::Money << money << 13 << 1500.0 << "CHF"
                                          << "  CHF1,500.00";
    // "$123,456,789.00" has 15 characters; the field keeps the first 11 and drops the rest.
    QTest::newRow("money wider than the field")
        << BoxKind::Money << money << 11 << 123456789.0 << "$"
        << "$123,456,78";
    // Width 0 means no field: the text is neither padded nor cut.
    QTest::newRow("money without a field") << BoxKind::Money << fourDecimals << 0 << 1234.5 << "$"
                                           << "$1,234.5000";
    // The percent sign comes after the field: 6.50 is padded to 6 characters and the whole text
    // has 7.
    QTest::newRow("percentage") << BoxKind::Percentage << "###.00" << 6 << 6.5 << "$"
                                << "  6.50%";
    QTest::newRow("percentage zero") << BoxKind::Percentage << "##.00" << 5 << 0.0 << "$"
                                     << "  .00%";
    QTest::newRow("rate with three decimals") << BoxKind::Percentage << "###.000" << 6 << 6.5 << "$"
                                              << " 6.500%";
    QTest::newRow("years") << BoxKind::Years << "###" << 3 << 25.0 << "$"
                           << " 25";
    // The pattern has no digit that must show, so zero is blank, still 2 characters wide.
    QTest::newRow("years zero") << BoxKind::Years << "##" << 2 << 0.0 << "$"
                                << "  ";
    QTest::newRow("number has no symbol") << BoxKind::Number << fourDecimals << 0 << 0.25 << "$"
                                          << "0.2500";
}

void TestBoxFormat::boxText() {
    QFETCH(BoxKind, kind);
    QFETCH(QString, pattern);
    QFETCH(int, width);
    QFETCH(double, value);
    QFETCH(QString, symbol);
    QFETCH(QString, text);
    QCOMPARE(formatBoxText(BoxFormat{kind, pattern, width}, Money::fromDouble(value), symbol),
             text);
}

QTEST_APPLESS_MAIN(TestBoxFormat)
#include "tst_box_format.moc"
