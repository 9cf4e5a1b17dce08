#include <QTest>

#include "calc/period_growth.h"

class TestPeriodGrowth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundsTheProductToMoney_data();
    void roundsTheProductToMoney();
};

void TestPeriodGrowth::roundsTheProductToMoney_data() {
    QTest::addColumn<qint64>("amount");  // ten-thousandths
    QTest::addColumn<float>("rate");
    QTest::addColumn<qint64>("growth");
    QTest::newRow("whole percent") << qint64(10000000) << 0.15f << qint64(1500000);
    // 0.1 as a 32-bit float is 0.100000001490116..., which shows at this size.
    QTest::newRow("single precision rate") << qint64(10000000000) << 0.1f << qint64(1000000015);
    // Raw 1 times 0.5 is 0.5, midway between 0 and 1, and goes to the even 0; raw 3 gives 1.5 and
    // goes to 2.
    QTest::newRow("half to even, down") << qint64(1) << 0.5f << qint64(0);
    QTest::newRow("half to even, up") << qint64(3) << 0.5f << qint64(2);
    QTest::newRow("negative amount") << qint64(-3) << 0.5f << qint64(-2);
    QTest::newRow("zero rate") << qint64(123456789) << 0.0f << qint64(0);
}

void TestPeriodGrowth::roundsTheProductToMoney() {
    QFETCH(qint64, amount);
    QFETCH(float, rate);
    QFETCH(qint64, growth);
    QCOMPARE(PeriodGrowth(Money::fromRaw(amount), rate).raw(), growth);
}

QTEST_GUILESS_MAIN(TestPeriodGrowth)
#include "tst_period_growth.moc"
