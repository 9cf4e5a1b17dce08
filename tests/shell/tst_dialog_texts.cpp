#include <QDate>
#include <QTest>

#include "state/dialog_texts.h"
#include "state/program_state.h"

class TestDialogTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void messageText_data();
    void messageText();
    void dateMessageShowsTodayInLocaleForm_data();
    void dateMessageShowsTodayInLocaleForm();
    void questionText_data();
    void questionText();
};

void TestDialogTexts::messageText_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "No data to print. Calculate.";
    QTest::newRow("3") << 3 << "Wrong or missing entry, try again.";
    QTest::newRow("6 has no entry") << 6 << "";
    QTest::newRow("0 has no entry") << 0 << "";
    QTest::newRow("negative has no entry") << -3 << "";
    QTest::newRow("13") << 13 << "File not found or wrong format. Check Filename and/or Directory.";
    QTest::newRow("28 is three texts joined")
        << 28
        << "You have Added a Fund Name but have not entered a record in it. Either delete the "
           "Fund name or add a record. I cannot work with an empty Fund.";
    QTest::newRow("40 printing") << 40
                                 << "Cannot print. Check that a default printer is installed "
                                    "and ready.";
    QTest::newRow("41 saving a PDF") << 41
                                     << "Cannot save the PDF file. Check that its folder exists "
                                        "and that you may write there.";
    QTest::newRow("45 saving a chart image")
        << 45
        << "Cannot save the image. Check that its folder exists and that you may write there.";
    QTest::newRow("51 last") << 51
                             << "A transaction type must be selected, click Dn/Arrow and "
                                "select one.";
    QTest::newRow("52 past the last") << 52 << "";
    QTest::newRow("70 out of memory")
        << 70
        << "Not enough memory for this, so it was not done. The records and the files on the "
           "disk are as they were. Close other programs and try again.";
}

void TestDialogTexts::messageText() {
    QFETCH(int, number);
    QFETCH(QString, text);
    // The leading colons pick the function under test; the bare name would find this test's own
    // member.
    QCOMPARE(::messageText(number), text);
}

void TestDialogTexts::dateMessageShowsTodayInLocaleForm_data() {
    QTest::addColumn<QString>("locale");
    // A QDate pattern. For 5 March the first row expects a text beginning with 3/5 and the second
    // one beginning with 05.03, so order, separator and leading zeros are all covered.
    QTest::addColumn<QString>("dateFormat");
    QTest::newRow("United States") << "en_US"
                                   << "M/d/yyyy";
    QTest::newRow("Germany") << "de_DE"
                             << "dd.MM.yyyy";
}

void TestDialogTexts::dateMessageShowsTodayInLocaleForm() {
    QFETCH(QString, locale);
    QFETCH(QString, dateFormat);
    const QDate before = QDate::currentDate();
    const QString text = ::messageText(30, QLocale(locale));
    const QDate after = QDate::currentDate();  // the run may cross midnight
    const QString prefix = "Correct date format is ";
    // Either date will do, and the text is printed on failure because the condition alone would
    // not show it.
    QVERIFY2(
        text == prefix + before.toString(dateFormat) || text == prefix + after.toString(dateFormat),
        qPrintable(text));
}

void TestDialogTexts::questionText_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("databaseName");
    QTest::addColumn<QString>("recordNumberText");
    QTest::addColumn<QString>("text");
    // The shared end of question 3. Its leading blank and its closing "?." are part of the
    // expected text.
    const QString erased =
        " file in memory will be erased. Do you wish to go back and save it to Disk?.";
    QTest::newRow("1") << 1 << ""
                       << ""
                       << " Continue with Printout.";
    QTest::newRow("2") << 2 << ""
                       << ""
                       << " Print in Color.";
    QTest::newRow("3 names the file") << 3 << "FUNDS.TQD"
                                      << ""
                                      << "File changed. FUNDS.TQD" + erased;
    // The blank after "changed." and the one before "file" now meet, and both are kept.
    QTest::newRow("3 without a name keeps both blanks") << 3 << ""
                                                        << ""
                                                        << "File changed. " + erased;
    QTest::newRow("4 names the record") << 4 << ""
                                        << "17"
                                        << "Are you sure you wish to delete record number: 17";
    // Both fields are filled, yet neither may appear in this text.
    QTest::newRow("5") << 5 << "FUNDS.TQD"
                       << "17"
                       << "Are you sure you wish to delete the current Fund name.";
    // 6 is what questionNumber holds after a Yes, so even with both fields filled it must not
    // produce a question.
    QTest::newRow("6 is the Yes answer, not a question") << 6 << "FUNDS.TQD"
                                                         << "17"
                                                         << "";
}

void TestDialogTexts::questionText() {
    QFETCH(int, number);
    QFETCH(QString, databaseName);
    QFETCH(QString, recordNumberText);
    QFETCH(QString, text);
    // Both fields are set for each row, the empty ones too, because the state lasts from row to
    // row.
    programState().dialogs.databaseName = databaseName;
    programState().dialogs.recordNumberText = recordNumberText;
    QCOMPARE(::questionText(number), text);
}

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDialogTexts)
#include "tst_dialog_texts.moc"
