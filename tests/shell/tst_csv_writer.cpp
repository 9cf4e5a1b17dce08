#include <QTest>

#include "core/csv_writer.h"

class TestCsvWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void field_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Growth Fund"
                               << ","
                               << "Growth Fund";
        QTest::newRow("comma") << "Bonds, Short"
                               << ","
                               << "\"Bonds, Short\"";
        QTest::newRow("quote") << "The \"Best\""
                               << ","
                               << "\"The \"\"Best\"\"\"";
        QTest::newRow("line end") << "a\r\nb"
                                  << ","
                                  << "\"a\r\nb\"";
        QTest::newRow("comma, semicolon rows") << "Bonds, Short"
                                               << ";"
                                               << "Bonds, Short";
        QTest::newRow("semicolon") << "a;b"
                                   << ";"
                                   << "\"a;b\"";
        QTest::newRow("empty") << ""
                               << ","
                               << "";
    }
    void field() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, written);
        QCOMPARE(csvField(text, separator.at(0)), written);
    }

    void row() {
        QCOMPARE(csvRow({"2026-01-02", "A, B", "1.5000"}),
                 QString("2026-01-02,\"A, B\",1.5000\r\n"));
        QCOMPARE(csvRow({"x", "y"}, u';'), QString("x;y\r\n"));
    }

    void number_data() {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("written");
        QTest::newRow("zero") << qint64(0) << "0.0000";
        QTest::newRow("below one") << qint64(5) << "0.0005";
        QTest::newRow("negative below one") << qint64(-5) << "-0.0005";
        QTest::newRow("thousands") << qint64(12345678900) << "1234567.8900";
        QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << "-922337203685477.5808";
    }
    void number() {
        QFETCH(qint64, raw);
        QFETCH(QString, written);
        QCOMPARE(csvNumber(Money::fromRaw(raw)), written);
    }

    void date() { QCOMPARE(csvDate(QDate(2026, 3, 7)), QString("2026-03-07")); }
};

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csv_writer.moc"
