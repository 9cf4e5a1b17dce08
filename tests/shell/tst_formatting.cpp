#include <QTest>
#include <limits>

#include "core/dates.h"
#include "core/number_patterns.h"

// QtTest finds the tests through the meta-object, so each must be a private slot, and a table
// belongs to its test only by the shared name plus _data. Two slots, appendReportField and
// labelNumber, have the same name as the function they test and hide it inside the class; calls to
// those functions need the leading ::.
class TestFormatting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readNumber_data();
    void readNumber();
    void formatDouble_data();
    void formatDouble();
    void formatMoneyIsExact_data();
    void formatMoneyIsExact();
    void rsetField_data();
    void rsetField();
    void appendReportField_data();
    void appendReportField();
    void labelNumber();
    void shortDateHasFourDigitYear_data();
    void shortDateHasFourDigitYear();
};

void TestFormatting::readNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "1500.25" << 1500.25;
    // Reading ends at the comma, so text grouped by FormatPattern does not read back: by the same
    // rule "10,000.00" would give 10.
    QTest::newRow("comma stops") << "1,000" << 1.0;
    QTest::newRow("currency first") << "$1,000.00" << 0.0;
    QTest::newRow("second period stops") << "12.5.3" << 12.5;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading blanks") << "   42" << 42.0;
    QTest::newRow("dollar") << "$5.00" << 0.0;
    QTest::newRow("leading period") << ".5" << 0.5;
    // Blanks are skipped between digits too, not just in front. A reader that stopped at the
    // second blank would give 1 here.
    QTest::newRow("inner blanks") << " 1 2" << 12.0;
    QTest::newRow("letter") << "abc" << 0.0;
    QTest::newRow("percent sign stops") << "  6.50%" << 6.5;
    QTest::newRow("lone period") << "." << 0.0;
    QTest::newRow("minus") << "-950" << -950.0;
    // U+0663 is a digit to QChar::isDigit, so a reader built on that test would take it into the
    // number instead of stopping after the 7.
    QTest::newRow("non-ASCII digit stops") << QString::fromUtf8("7\u0663") << 7.0;
    // A one with 400 zeros is 1e400, past the largest double of about 1.8e308. The expected result
    // is infinity with the sign of the text, not zero or an error.
    const QString beyondDouble = "1" + QString(400, '0');
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("too large for a double") << beyondDouble << infinity;
    QTest::newRow("too large for a double, negative") << "-" + beyondDouble << -infinity;
    // This is 1e-401, below the smallest double above zero (about 4.9e-324), so it ends as zero.
    QTest::newRow("too small for a double") << "0." + QString(400, '0') + "1" << 0.0;
}

void TestFormatting::readNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a small relative difference, but none where 0.0 is expected, so text
    // without a number must give exactly zero.
    QCOMPARE(ReadNumber(text), value);
}

void TestFormatting::formatDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // A comma in the pattern switches on grouping by threes; how many there are and where they
    // stand makes no difference, as four other spellings show below with 30000.
    const QString grouped2 = "####,,###.00";
    QTest::newRow("10000") << 10000.0 << grouped2 << "10,000.00";
    // A # shows no leading zero, so nothing stands before the period. A 0 in that place, as in
    // "####,,##0.0000" further down, keeps the zero: "0.0000".
    QTest::newRow("zero") << 0.0 << grouped2 << ".00";
    QTest::newRow("half") << 0.5 << grouped2 << ".50";
    QTest::newRow("millions") << 1234567.891 << grouped2 << "1,234,567.89";
    // Rounding has to come before grouping: 999.995 becomes 1000.00 first, and only then is there
    // a fourth digit that needs a comma.
    QTest::newRow("999.995 carries") << 999.995 << grouped2 << "1,000.00";
    QTest::newRow("negative half") << -0.5 << grouped2 << "-.50";
    QTest::newRow("negative grouped") << -1234.5 << grouped2 << "-1,234.50";
    // 0.125 is exact in binary and so a true tie. FormatPattern rounds it away from zero, unlike
    // Money::fromDouble, which takes the even neighbour.
    QTest::newRow("0.125 away from zero") << 0.125 << grouped2 << ".13";
    QTest::newRow("-0.125 away from zero") << -0.125 << grouped2 << "-.13";
    // The sign is decided after rounding: -0.001 is zero at two decimals and loses its minus,
    // while -0.5 above keeps it.
    QTest::newRow("negative rounding to zero") << -0.001 << grouped2 << ".00";
    QTest::newRow("###,,###.00") << 30000.0 << "###,,###.00"
                                 << "30,000.00";
    QTest::newRow("####,###.00") << 30000.0 << "####,###.00"
                                 << "30,000.00";
    QTest::newRow("#,###.00") << 30000.0 << "#,###.00"
                              << "30,000.00";
    QTest::newRow("##,###.00") << 30000.0 << "##,###.00"
                               << "30,000.00";
    QTest::newRow("4 decimals") << 1234.5 << "####,,###.0000"
                                << "1,234.5000";
    QTest::newRow("4 decimals no zero") << 0.25 << "###,###.0000"
                                        << ".2500";
    QTest::newRow("leading zero kept") << 0.25 << "####,,##0.0000"
                                       << "0.2500";
    QTest::newRow("leading zero of zero") << 0.0 << "####,,##0.0000"
                                          << "0.0000";
    QTest::newRow("leading zero 20") << 20.0 << "####,,##0.0000"
                                     << "20.0000";
    QTest::newRow("###.00 15") << 15.0 << "###.00"
                               << "15.00";
    QTest::newRow("###.00 0") << 0.0 << "###.00"
                              << ".00";
    QTest::newRow("##.00 5") << 5.0 << "##.00"
                             << "5.00";
    // Without a comma nothing is grouped, and the number of # signs does not limit the digits: two
    // of them still show all of 1234.
    QTest::newRow("no grouping") << 1234.0 << "##.00"
                                 << "1234.00";
    QTest::newRow("###.000") << 6.5 << "###.000"
                             << "6.500";
    // A # behind the period drops trailing zeros, but the period stays even when no digit follows,
    // so 6.0 in the next row gives "6.".
    QTest::newRow("##.## drops zeros") << 6.5 << "##.##"
                                       << "6.5";
    QTest::newRow("##.## keeps period") << 6.0 << "##.##"
                                        << "6.";
    QTest::newRow("##.## fraction") << 0.25 << "##.##"
                                    << ".25";
    // The percent sign multiplies by 100 before rounding: 0.148698 below becomes 14.8698 and, at
    // three decimals, "14.870%".
    QTest::newRow("percent 1") << 1.0 << "###.00%"
                               << "100.00%";
    QTest::newRow("percent 0.155") << 0.155 << "###.00%"
                                   << "15.50%";
    QTest::newRow("percent 1.5") << 1.5 << "###.00%"
                                 << "150.00%";
    QTest::newRow("percent 3 decimals") << 0.148698 << "###.000%"
                                        << "14.870%";
    QTest::newRow("percent 0.109569") << 0.109569 << "###.000%"
                                      << "10.957%";
    QTest::newRow("negative percent") << -0.05 << "###.000%"
                                      << "-5.000%";
    QTest::newRow("## 5") << 5.0 << "##"
                          << "5";
    QTest::newRow("### 25") << 25.0 << "###"
                            << "25";
    // With no 0 and no decimals in the pattern, a value that rounds to zero gives empty text. In a
    // report that is a blank field, not a "0".
    QTest::newRow("#### 0 empty") << 0.0 << "####"
                                  << "";
    QTest::newRow("## 0.4 empty") << 0.4 << "##"
                                  << "";
    QTest::newRow("## 2.5 away") << 2.5 << "##"
                                 << "3";
    QTest::newRow("## shows every digit") << 123.0 << "##"
                                          << "123";
    // 1e20 is past the largest qint64, about 9.2e18, so the digits cannot be had by converting the
    // value to a 64-bit integer.
    QTest::newRow("huge") << 1e20 << grouped2 << "100,000,000,000,000,000,000.00";
}

void TestFormatting::formatDouble() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(FormatPattern(value, pattern), text);
}

void TestFormatting::formatMoneyIsExact_data() {
    // The amounts are given in raw units of 1/10000, so no double comes between the row and the
    // formatter. Raw 1250 is 0.125, a tie that goes up to .13.
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("half cent up") << qint64(1250) << "####,,###.00"
                                  << ".13";
    QTest::newRow("4 decimals") << qint64(10000001) << "####,,##0.0000"
                                << "1,000.0001";
    QTest::newRow("top of range") << std::numeric_limits<qint64>::max() << "####,,###.0000"
                                  << "922,337,203,685,477.5807";
    QTest::newRow("bottom of range") << -std::numeric_limits<qint64>::max() << "####,,###.00"
                                     << "-922,337,203,685,477.58";
    // The lowest qint64 has no positive counterpart, so its digits cannot be found by plain
    // negation. The last digit is 8, one more than at the top of the range.
    QTest::newRow("most negative raw") << std::numeric_limits<qint64>::min() << "####,,###.0000"
                                       << "-922,337,203,685,477.5808";
    QTest::newRow("years") << qint64(250000) << "###"
                           << "25";
}

void TestFormatting::formatMoneyIsExact() {
    QFETCH(qint64, raw);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(FormatPattern(Money::fromRaw(raw), pattern), text);
}

void TestFormatting::rsetField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("field");
    QTest::newRow("padded") << "abc" << 5 << "  abc";
    // Text that is too long loses its right end, so a figure keeps its leading digits and its size
    // can no longer be read from the field.
    QTest::newRow("cut on the right") << "abcdef" << 4 << "abcd";
    QTest::newRow("empty") << "" << 3 << "   ";
    QTest::newRow("width 0") << "abc" << 0 << "";
    QTest::newRow("too wide figure") << "12,345.00" << 5 << "12,34";
    QTest::newRow("money box") << "$10,000.00" << 13 << "   $10,000.00";
}

void TestFormatting::rsetField() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, field);
    QCOMPARE(RSetField(text, width), field);
}

void TestFormatting::appendReportField_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("field");
    QTest::newRow("padded") << 1234.5 << "####,,###.00" << 14 << "      1,234.50";
    QTest::newRow("exact width") << 1234.5 << "####,,###.00" << 8 << "1,234.50";
    QTest::newRow("cut on the right") << 1234567.0 << "####,,###.00" << 7 << "1,234,5";
    // The value is formatted in full as "-1234.500%" and cut afterwards, so six columns keep
    // "-1234." and lose the decimals and the percent sign.
    QTest::newRow("cut in the fraction") << -12.345 << "###.000%" << 6 << "-1234.";
    QTest::newRow("empty figure") << 0.0 << "####" << 6 << "      ";
    QTest::newRow("percent") << 0.148698 << "###.000%" << 9 << "  14.870%";
    QTest::newRow("width 0") << 5.0 << "##" << 0 << "";
    // A width worked out from the unrounded 999 would miss the new digit and the comma; the eight
    // characters of "1,000.00" leave one blank.
    QTest::newRow("carry to a new digit") << 999.995 << "####,,###.00" << 9 << " 1,000.00";
}

void TestFormatting::appendReportField() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(int, width);
    QFETCH(QString, field);
    // The same field from a double, from Money (where exact) and from a whole number, each after
    // text already in the report.
    QString report = "Year";
    ::appendReportField(report, value, pattern, width);
    QCOMPARE(report, "Year" + field);
    QCOMPARE(reportField(value, pattern, width), field);
    const Money money = Money::fromDouble(value);
    // Money keeps four decimals: 0.148698 turns into 0.1487, which is no longer the row's value,
    // so the Money form is skipped there.
    if (money.toDouble() == value) {
        report = "Tot";
        ::appendReportField(report, money, pattern, width);
        QCOMPARE(report, "Tot" + field);
    }
    // The cast is defined only for values within the range of int, which holds for the rows above;
    // a larger value in the table would need a range check before it.
    if (double(int(value)) == value) {
        QCOMPARE(reportField(int(value), pattern, width), field);
    }
    report = "x";
    appendRSetField(report, FormatPattern(value, pattern), width);
    QCOMPARE(report, "x" + field);
}

void TestFormatting::labelNumber() {
    // A number that is not negative gets a blank where the minus would stand, so it can follow a
    // label directly.
    QCOMPARE(QString("Funds:") + ::labelNumber(0), QString("Funds: 0"));
    QCOMPARE(::labelNumber(18), QString(" 18"));
    QCOMPARE(::labelNumber(-3), QString("-3"));
    // The contrast to labelNumber(0): the pattern "##" makes a zero vanish, and only the padding
    // is left.
    QCOMPARE(RSetField(FormatPattern(0, "##"), 2), QString("  "));
}

void TestFormatting::shortDateHasFourDigitYear_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("en_US") << "en_US"
                           << "3/7/2026";
    QTest::newRow("de_DE") << "de_DE"
                           << "07.03.2026";
    QTest::newRow("en_GB") << "en_GB"
                           << "07/03/2026";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "2026/03/07";
    // Too wide for a listing's ten columns: the ISO form instead.
    QTest::newRow("C, month names") << "C"
                                    << "2026-03-07";
    QTest::newRow("hu_HU, wide separators") << "hu_HU"
                                            << "2026-03-07";
}

void TestFormatting::shortDateHasFourDigitYear() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    // 7 March shows both the order of day and month and the padding: 3/7 in one locale, 07.03 in
    // another.
    QCOMPARE(FormatPattern(QDate(2026, 3, 7), "Short Date", QLocale(locale)), text);
    // A listing's date column: the same text, right-aligned after what the line holds.
    QString line = "Bought    ";
    ::appendReportField(line, QDate(2026, 3, 7), "Short Date", 12, QLocale(locale));
    // "3/7/2026" has eight characters and so gets four blanks in front in the twelve columns.
    QCOMPARE(line, "Bought    " + RSetField(text, 12));
}

QTEST_APPLESS_MAIN(TestFormatting)
#include "tst_formatting.moc"
