#include <QTest>

#include "core/report_pages.h"

using Pages = QList<QStringList>;

class TestPrintReportPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportPages_data();
    void reportPages();
};

void TestPrintReportPages::reportPages_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<Pages>("pages");

    QTest::newRow("empty report") << "" << 5 << Pages{{"", ""}};
    QTest::newRow("short report") << "a\r\nb\r\n" << 5 << Pages{{"", "", "a", "b"}};
    QTest::newRow("page exactly full, no blank page") << "a\r\nb\r\nc\r\n"
                                                      << 5 << Pages{{"", "", "a", "b", "c"}};
    QTest::newRow("one line over") << "a\r\nb\r\nc\r\nd\r\n"
                                   << 5 << Pages{{"", "", "a", "b", "c"}, {"d"}};
    // The two empty lines leave room for one line of text at 3 a page. The other six fill two
    // pages exactly, and the line break after "7" starts no further page.
    QTest::newRow("later pages full, no blank page")
        << "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"
        << 3 << Pages{{"", "", "1"}, {"2", "3", "4"}, {"5", "6", "7"}};
    QTest::newRow("last line without line break") << "a\r\nb" << 3 << Pages{{"", "", "a"}, {"b"}};
    QTest::newRow("empty lines kept, also the last") << "a\r\n\r\nb\r\n\r\n"
                                                     << 10 << Pages{{"", "", "a", "", "b", ""}};
    QTest::newRow("blanks kept unchanged")
        << "  Yr      Invested\r\n   1      1,000.00  \r\n"
        << 10 << Pages{{"", "", "  Yr      Invested", "   1      1,000.00  "}};
    QTest::newRow("lone line feed and carriage return end lines")
        << "a\nb\rc" << 10 << Pages{{"", "", "a", "b", "c"}};
    QTest::newRow("one line per page") << "a\r\n" << 1 << Pages{{""}, {""}, {"a"}};
    // A size of 0 gives the same pages as a size of 1, so the cutting still comes to an end.
    QTest::newRow("no room still prints a line per page") << "a\r\n"
                                                          << 0 << Pages{{""}, {""}, {"a"}};
}

void TestPrintReportPages::reportPages() {
    QFETCH(QString, report);
    QFETCH(int, linesPerPage);
    QFETCH(Pages, pages);
    // The leading :: is needed because the slot of the same name hides the function under test.
    QCOMPARE(::reportPages(report, linesPerPage), pages);
}

QTEST_GUILESS_MAIN(TestPrintReportPages)
#include "tst_print_report_pages.moc"
