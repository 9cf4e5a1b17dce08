#include <QTest>

#include "core/dates.h"
#include "funds/entry_date.h"

class TestEntryDate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTypedText_data();
    void readsTypedText();
    void readsBackItsOwnShortDate_data();
    void readsBackItsOwnShortDate();
};

void TestEntryDate::readsTypedText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected");  // invalid: refused

    // A default QDate is invalid and equals any other null date, so one QCOMPARE covers accepted
    // and refused text alike.
    const QDate refused;
    QTest::newRow("us month first") << "en_US"
                                    << "3/5/2001" << QDate(2001, 3, 5);
    QTest::newRow("us padded") << "en_US"
                               << "03/05/2001" << QDate(2001, 3, 5);
    QTest::newRow("us dashes") << "en_US"
                               << "3-5-2001" << QDate(2001, 3, 5);
    // Blanks around the text are dropped, while those inside separate the parts just as slashes
    // and dashes do.
    QTest::newRow("us blanks") << "en_US"
                               << " 3 5 2001 " << QDate(2001, 3, 5);
    // Together with the next row this pins the window for two-digit years: 00 to 29 belong to
    // 2000, 30 to 99 to 1900.
    QTest::newRow("us year 29") << "en_US"
                                << "12/31/29" << QDate(2029, 12, 31);
    QTest::newRow("us year 30") << "en_US"
                                << "1/1/30" << QDate(1930, 1, 1);
    QTest::newRow("us year 05") << "en_US"
                                << "2/28/05" << QDate(2005, 2, 28);
    // Year first is read as year, month, day whatever the locale's own order; the German rows
    // repeat this.
    QTest::newRow("us iso") << "en_US"
                            << "2001-12-10" << QDate(2001, 12, 10);
    // An impossible month is refused. The parts are not swapped to make 13 May out of it.
    QTest::newRow("us day 13 as month") << "en_US"
                                        << "13/5/2001" << refused;
    QTest::newRow("us no leap day") << "en_US"
                                    << "2/29/2001" << refused;
    QTest::newRow("us leap day") << "en_US"
                                 << "2/29/2000" << QDate(2000, 2, 29);
    QTest::newRow("us empty") << "en_US"
                              << "" << refused;
    QTest::newRow("us blanks only") << "en_US"
                                    << "   " << refused;
    QTest::newRow("us two parts") << "en_US"
                                  << "3/5" << refused;
    QTest::newRow("us four parts") << "en_US"
                                   << "3/5/20/01" << refused;
    // The empty part between the two slashes counts as a part and is not skipped.
    QTest::newRow("us doubled separator") << "en_US"
                                          << "3//5/2001" << refused;
    QTest::newRow("us three-digit year") << "en_US"
                                         << "3/5/201" << refused;
    QTest::newRow("us three-digit day") << "en_US"
                                        << "3/005/2001" << refused;
    QTest::newRow("us letters") << "en_US"
                                << "Mar/5/2001" << refused;
    QTest::newRow("us iso bad month") << "en_US"
                                      << "2001-13-01" << refused;
    QTest::newRow("de day first") << "de_DE"
                                  << "3.5.2001" << QDate(2001, 5, 3);
    QTest::newRow("de short year") << "de_DE"
                                   << "31.12.99" << QDate(1999, 12, 31);
    QTest::newRow("de slashes") << "de_DE"
                                << "13/5/2001" << QDate(2001, 5, 13);
    // A single separator after the year is tolerated, although it leaves an empty part at the end.
    QTest::newRow("de trailing period") << "de_DE"
                                        << "3.5.2001." << QDate(2001, 5, 3);
    QTest::newRow("de iso") << "de_DE"
                            << "2001-05-03" << QDate(2001, 5, 3);
    QTest::newRow("de month 13") << "de_DE"
                                 << "5.13.2001" << refused;
    // Four digits bypass the two-digit window, so this is not 2000 but year 0, which QDate does
    // not have.
    QTest::newRow("de year zero") << "de_DE"
                                  << "1.1.0000" << refused;
}

void TestEntryDate::readsTypedText() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);
    QCOMPARE(readEntryDate(typed, QLocale(locale)), expected);
}

void TestEntryDate::readsBackItsOwnShortDate_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    // ar_EG, mr_IN and fa_IR write their own digits; ccp_BD's lie beyond 16 bits.
    for (const char* locale :
         {"en_US", "de_DE", "en_GB", "sv_SE", "ja_JP", "ar_EG", "mr_IN", "fa_IR", "ccp_BD"}) {
        // Read from two digits, 31 would still give 1931, as it lies inside the window.
        QTest::addRow("%s early", locale) << locale << QDate(1931, 1, 2);
        // This date needs the full year in the short form: a bare 50 would come back as 1950, not
        // 2150.
        QTest::addRow("%s far ahead", locale) << locale << QDate(2150, 11, 30);
    }
}

// A correction puts the stored date into the box in its short form; it must read as the same day.
void TestEntryDate::readsBackItsOwnShortDate() {
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    const QLocale l(locale);
    // The same locale must write and read, as it determines order, separators and digits.
    QCOMPARE(readEntryDate(FormatPattern(date, "Short Date", l), l), date);
}

QTEST_GUILESS_MAIN(TestEntryDate)
#include "tst_entry_date.moc"
