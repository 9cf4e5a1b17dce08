#include <QTest>
#include <cmath>
#include <limits>

#include "core/money.h"

class TestMoney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromDoubleRoundsHalfToEven_data();
    void fromDoubleRoundsHalfToEven();
    void fromDoubleOverflows_data();
    void fromDoubleOverflows();
    void arithmeticOverflowsAtBothEnds();
    void productIsExact_data();
    void productIsExact();
    void mixedArithmetic();
    void toInt16RoundsHalfToEven_data();
    void toInt16RoundsHalfToEven();
    void toInt16Overflows_data();
    void toInt16Overflows();
    void wholePartIsFloor();
};

void TestMoney::fromDoubleRoundsHalfToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("raw");
    // In raw units the first three rows are 0.5, 1.5 and 2.5, which go to 0, 2 and 2. Rounding
    // half up would give 1, 2 and 3.
    QTest::newRow("0.00005 to even zero") << 0.00005 << qint64(0);
    QTest::newRow("0.00015 to even two") << 0.00015 << qint64(2);
    QTest::newRow("0.00025 to even two") << 0.00025 << qint64(2);
    QTest::newRow("-0.00015") << -0.00015 << qint64(-2);
    QTest::newRow("just above half") << 0.000050001 << qint64(1);
    QTest::newRow("10000") << 10000.0 << qint64(100000000);
    QTest::newRow("1234.56789") << 1234.56789 << qint64(12345679);
    QTest::newRow("0.1 + 0.2 reads as 0.3") << (0.1 + 0.2) << qint64(3000);
    QTest::newRow("tiny") << 1e-300 << qint64(0);
    // The raw maximum stands for 922337203685477.5807, so this whole number still fits. The next
    // one needs raw 9223372036854780000 and is the first row of the overflow table.
    QTest::newRow("largest exact") << 922337203685477.0 << qint64(9223372036854770000);
    // Ties whose binary value lies just above or below the half: the decimal form decides.
    QTest::newRow("1.00005, binary above the tie") << 1.00005 << qint64(10000);
    QTest::newRow("2.00015, binary above the tie") << 2.00015 << qint64(20002);
    // The stored double lies a little further from zero than the tie, so rounding it exactly would
    // give -12345679. Taken as the decimal 12345678.5, it goes to the even 12345678.
    QTest::newRow("-1234.56785, binary below the tie") << -1234.56785 << qint64(-12345678);
    QTest::newRow("12345.67895 to even") << 12345.67895 << qint64(123456790);
    QTest::newRow("far from a half, negative") << -2.71828 << qint64(-27183);
    QTest::newRow("beyond the quick rounding") << 99999999999.99995 << qint64(1000000000000000);
}

void TestMoney::fromDoubleRoundsHalfToEven() {
    QFETCH(double, value);
    QFETCH(qint64, raw);
    QCOMPARE(Money::fromDouble(value).raw(), raw);
}

void TestMoney::fromDoubleOverflows_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("above range") << 922337203685478.0;
    QTest::newRow("below range") << -922337203685478.0;
    QTest::newRow("huge") << 1e300;
    // NaN compares false with both limits, so a check for "too large or too small" alone would let
    // it through.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
}

void TestMoney::fromDoubleOverflows() {
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(OverflowError, Money::fromDouble(value));
}

void TestMoney::arithmeticOverflowsAtBothEnds() {
    const Money max = Money::fromRaw(std::numeric_limits<qint64>::max());
    const Money min = -max;
    const Money tick = Money::fromRaw(1);
    QCOMPARE((max - tick).raw(), std::numeric_limits<qint64>::max() - 1);
    QVERIFY_THROWS_EXCEPTION(OverflowError, max + tick);
    // The difference is the lowest qint64, which the type could hold, yet it throws: arithmetic
    // keeps to a range symmetrical about zero. Only fromRaw lets that value in, and negating it
    // throws as well.
    QVERIFY_THROWS_EXCEPTION(OverflowError, min - tick);
    QVERIFY_THROWS_EXCEPTION(OverflowError, max * std::int64_t(2));
    QVERIFY_THROWS_EXCEPTION(OverflowError, min * Money::fromInteger(2));
    QVERIFY_THROWS_EXCEPTION(OverflowError, -Money::fromRaw(std::numeric_limits<qint64>::min()));
    // The integer is scaled by 10000 to become raw units, and that multiplication is what
    // overflows.
    QVERIFY_THROWS_EXCEPTION(OverflowError, Money::fromInteger(std::numeric_limits<qint64>::max()));
}

void TestMoney::productIsExact_data() {
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("product");
    // 1.0001 x 1.0001 = 1.00020001 -> 1.0002
    QTest::newRow("drops below 4 decimals") << qint64(10001) << qint64(10001) << qint64(10002);
    // 0.0015 x 0.5 = 0.00075: half, to even 0.0008; 0.0025 x 0.5 = 0.00125 -> 0.0012
    QTest::newRow("half to even up") << qint64(15) << qint64(5000) << qint64(8);
    QTest::newRow("half to even down") << qint64(25) << qint64(5000) << qint64(12);
    QTest::newRow("negative half") << qint64(-25) << qint64(5000) << qint64(-12);
    // 900 billion x 1000 needs more than 64 bits on the way, and fits in the end after / 10^4
    QTest::newRow("wide intermediate")
        << qint64(900000000000000000) << qint64(100000) << qint64(9000000000000000000);
}

void TestMoney::productIsExact() {
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, product);
    // The raw product is divided by 10^4 and rounded once: 25 x 5000 = 125000 gives 12.5, and the
    // tie goes to 12.
    QCOMPARE((Money::fromRaw(a) * Money::fromRaw(b)).raw(), product);
}

void TestMoney::mixedArithmetic() {
    const Money ten = Money::fromInteger(10);
    QCOMPARE((ten + 0.00015).raw(), 100002);  // the Double is rounded first
    QCOMPARE(ten * 0.5, 5.0);                 // stays a Double
    QCOMPARE(ten / 4.0, 2.5);
    QCOMPARE((ten * std::int64_t(3)).raw(), 300000);
}

void TestMoney::toInt16RoundsHalfToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("2.6") << 2.6 << 3;
    QTest::newRow("top") << 32767.4 << 32767;
    // The range applies to the rounded value: -32768.5 goes to the even -32768 and fits, while
    // 32767.5 goes to 32768 and overflows.
    QTest::newRow("bottom") << -32768.5 << -32768;
}

void TestMoney::toInt16RoundsHalfToEven() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(int(toInt16(value)), expected);
    QCOMPARE(int(toInt16(Money::fromDouble(value))), expected);
}

void TestMoney::toInt16Overflows_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("32767.5 rounds to 32768") << 32767.5;
    QTest::newRow("-32769") << -32769.0;
    // 1e10 is well within the range of Money, so in the Money check the exception has to come from
    // toInt16 and not from fromDouble.
    QTest::newRow("1e10") << 1e10;
}

void TestMoney::toInt16Overflows() {
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(OverflowError, toInt16(value));
    QVERIFY_THROWS_EXCEPTION(OverflowError, toInt16(Money::fromDouble(value)));
    QVERIFY_THROWS_EXCEPTION(OverflowError, toInt16(std::numeric_limits<double>::quiet_NaN()));
}

void TestMoney::wholePartIsFloor() {
    // A cast to an integer would cut -2.5 to -2; the floor goes down to -3.
    QCOMPARE(wholePart(-2.5), -3.0);
    QCOMPARE(wholePart(2.5), 2.0);
    QCOMPARE(wholePart(-3.0), -3.0);
}

QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
