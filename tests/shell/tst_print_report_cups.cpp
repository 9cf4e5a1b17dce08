#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <memory>

#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "../support/dialog_steps.h"
#include "../support/private_mounts.h"
#include "core/number_patterns.h"
#include "core/report_pages.h"
#include "cups/pdf_folder_claim.h"
#include "cups/printed_pdf.h"
#include "cups/private_cups_server.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/deferred/printing.h"
#include "ui/workspace/tq_invest.h"

namespace {

const QString Queue = QStringLiteral("FennimarTestPdf");
const QString SecondQueue = QStringLiteral("FennimarSecondPdf");
constexpr int JobTimeoutMs = 120000;
// Liberation Mono advances every glyph by 1229/2048 of the point size.
constexpr double AdvancePerPoint = 1229.0 / 2048.0;
constexpr double LeastMargin = 18;  // points: nothing may come nearer the paper's edge
// ...except at the sides, which give way so that the manager's 96-column listings fit on A4.
constexpr double LeastSideMargin = 9;

// Makes up 145 lines, enough for several pages. The columns of 3, 14, 14 and 14 characters add up
// to the 45 of the underline, and "Tot" with a field of 42 ends in the same column.
QString calculatorReport() {
    QString report =
        "Cost of Investment:            $10,000.00\r\n"
        "\r\n"
        "Year      Invested    Int/Growth         Value\r\n" +
        QString(45, '_') + "\r\n";
    Money value = Money::fromInteger(10000);
    for (int year = 1; year <= 140; ++year) {
        // A twentieth is 5 percent, worked out on raw units with integer division, so the text is
        // the same on every run. Year 1 grows by 500.00 to 10,500.00.
        const Money growth = Money::fromRaw(value.raw() / 20);
        value = value + growth;
        report += RSetField(FormatPattern(year, "###"), 3) +
                  RSetField(FormatPattern(Money::fromInteger(1000), "####,,###.00"), 14) +
                  RSetField(FormatPattern(growth, "####,,###.00"), 14) +
                  RSetField(FormatPattern(value, "####,,###.00"), 14) + "\r\n";
    }
    return report + "Tot" + RSetField(FormatPattern(value, "####,,###.00"), 42) + "\r\n";
}

// 96 characters a line, as wide as the investment manager's record listings.
QString managerReport() {
    // The widths 5, 12, 2, 10, 14, 10, 14, 14, 9 and 6 make 96. The rows below must keep the same
    // sum, with "  12/31/2025  " filling the 14 columns of the date and the gap after it.
    QString report = RSetField("No.", 5) + RSetField("Date", 12) + "  " +
                     QString("Type").leftJustified(10) + RSetField("Shares", 14) +
                     RSetField("Fees", 10) + RSetField("Book value", 14) + RSetField("Price", 14) +
                     RSetField("Cash", 9) + RSetField("No.", 6) + "\r\n";
    // The raw amounts are multiplied as int: 150 x 12345678 is 1,851,851,700, below the limit of
    // 2,147,483,647. More than 173 records would overflow.
    for (int record = 1; record <= 150; ++record) {
        report +=
            RSetField(FormatPattern(record, "####"), 5) + "  12/31/2025  " +
            QString(record % 3 == 0 ? "Sale" : "Purchase").leftJustified(10) +
            RSetField(FormatPattern(Money::fromRaw(record * 12345678), "####,,###.0000"), 14) +
            RSetField(FormatPattern(Money::fromRaw(record * 990), "####,,###.00"), 10) +
            RSetField(FormatPattern(Money::fromRaw(record * 7654321), "####,,###.00"), 14) +
            RSetField(FormatPattern(Money::fromRaw(98765 * record), "####,,###.00"), 14) +
            RSetField("0.00", 9) + RSetField(FormatPattern(record, "####"), 6) + "\r\n";
    }
    return report;
}

// The text must end with a line break: split() then leaves an empty piece at the end, which is
// dropped. Without that break the last real line would be lost.
QStringList linesOf(const QString& report) {
    QStringList lines = report.split("\r\n");
    lines.removeLast();
    return lines;
}

// Each word of a line with the column it starts in.
QList<std::pair<QString, int>> wordsWithColumns(const QString& line) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QList<std::pair<QString, int>> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(line)) {
        // Columns count from zero: "  No." gives the word "No." with column 2.
        words.append({match.captured(), int(match.capturedStart())});
    }
    return words;
}

// One printed line: the words whose tops lie on one height of one page.
struct PrintedRow {
    int page = 0;
    double top = 0;
    QList<PrintedWord> words;
};

// Sorts the words of each page from top to bottom and left to right, then cuts the sequence into
// rows. Heights up to one point apart count as the same, which works because the lines of a report
// lie much further apart than that.
QList<PrintedRow> rowsOf(const QList<PrintedPage>& pages) {
    QList<PrintedRow> rows;
    for (int page = 0; page < pages.size(); ++page) {
        QList<PrintedWord> words = pages[page].words;
        std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
            return a.yMin < b.yMin - 1 || (std::abs(a.yMin - b.yMin) <= 1 && a.xMin < b.xMin);
        });
        for (const PrintedWord& word : words) {
            // The height is compared with that of the row's first word: tops of 100.0, 100.4 and
            // 112.5 make two rows. The page is compared too, since rows on different pages can
            // have the same height.
            if (rows.isEmpty() || rows.last().page != page ||
                std::abs(rows.last().top - word.yMin) > 1) {
                rows.append({page, word.yMin, {}});
            }
            rows.last().words.append(word);
        }
    }
    return rows;
}

// Checks that the PDF holds every line of `printed` in its place: in Liberation Mono of
// `pointSize`, columns at whole advances, lines at equal spacing, pages full, margins kept. On a
// printer that cannot print within `border` points of the paper's edge, a line too wide for the
// room between the borders is printed whole in a face just small enough for it.
void verifyPrintedPages(const PrintedPdf& pdf, const QString& printed, double pointSize,
                        double border = 0) {
    // A failed QVERIFY or QCOMPARE in here returns from this function only and not from the
    // calling test. Both callers therefore make this call their last step.
    const QStringList lines = linesOf(printed);
    QStringList expectedWords, printedWords;
    for (const QString& line : lines) {
        // simplified() trims the line and squeezes its blanks, so "  1      1,000.00" is compared
        // as "1 1,000.00". Lines without words are left out on both sides; their place shows later
        // in the heights of the rows around them.
        if (!line.simplified().isEmpty()) {
            expectedWords.append(line.simplified());
        }
    }
    // -layout gives back each line with its runs of blanks squeezed.
    for (const QString& line : pdf.layoutText().split(QRegularExpression("[\n\f]"))) {
        if (!line.simplified().isEmpty()) {
            printedWords.append(line.simplified());
        }
    }
    // The words and their order are settled first; the checks below measure positions and match
    // rows to lines by index.
    QCOMPARE(printedWords, expectedWords);

    // Without this, a PDF that lists no fonts would pass the loop below unchecked.
    QVERIFY(!pdf.fontNames().isEmpty());
    for (const QString& font : pdf.fontNames()) {
        // An embedded subset carries a prefix, as in "ABCDEF+LiberationMono". The last section
        // behind a plus is the font's own name, and a name without a plus comes back whole.
        QVERIFY2(font.section('+', -1).startsWith("LiberationMono"), qPrintable(font));
    }

    // Match each printed row to its line; every line but the empty ones has a row.
    const QList<PrintedRow> rows = rowsOf(pdf.pages());
    // Maps the index of a printed row to the index of its line in the text. Equal sizes, checked
    // below, are what makes it valid to index this list by row.
    QList<int> lineOfRow;
    for (int line = 0; line < lines.size(); ++line) {
        if (!lines[line].simplified().isEmpty()) {
            lineOfRow.append(line);
        }
    }
    QCOMPARE(rows.size(), lineOfRow.size());

    // The face's size from its glyph boxes: the advance per character (Qt rounds the size to
    // whole device pixels, a few thousandths off) and a height about the size.
    double wordWidths = 0, characters = 0;
    for (const PrintedRow& row : rows) {
        for (const PrintedWord& word : row.words) {
            wordWidths += word.xMax - word.xMin;
            characters += word.text.size();
        }
    }
    // In a fixed-width face each character takes the same room, so total width over total
    // characters is the advance: about 6.6 points at a size of 11 and 6.0 at 10.
    const double advance = wordWidths / characters;
    const qsizetype widest =
        std::max_element(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
            return a.size() < b.size();
        })->size();
    const double room = pdf.pages()[0].width - 2 * border;
    // Decides whether the full size fits. 96 columns at 10 points need 576.09 points. A4 is 595
    // wide and has room without borders, but only 559 between borders of 18; Letter, 612 wide,
    // leaves 576 between them and is too narrow by a hair.
    if (widest * AdvancePerPoint * pointSize <= room) {
        QVERIFY2(std::abs(advance / (AdvancePerPoint * pointSize) - 1) < 0.01,
                 qPrintable(QString("advance %1").arg(advance)));
    } else {
        // Within a few tenths of a point of the size that just fits.
        const double fits = room / (widest * AdvancePerPoint);
        QVERIFY2(
            advance / AdvancePerPoint <= fits && advance / AdvancePerPoint > fits - 0.3,
            qPrintable(QString("%1 points where %2 fit").arg(advance / AdvancePerPoint).arg(fits)));
        // From here on the measured size replaces the requested one, so that the checks of height
        // and line spacing suit the smaller face.
        pointSize = advance / AdvancePerPoint;
    }
    for (const PrintedRow& row : rows) {
        for (const PrintedWord& word : row.words) {
            const double height = word.yMax - word.yMin;
            QVERIFY2(height > 0.8 * pointSize && height < 1.2 * pointSize, qPrintable(word.text));
        }
    }

    // Columns: every word starts at the left edge plus its column times one advance.
    const double leftEdge =
        rows[0].words[0].xMin - wordsWithColumns(lines[lineOfRow[0]])[0].second * advance;
    // The left edge was worked back from the first word: "Cost" stands in column 0 and gives it
    // directly, while the manager's "No." stands in column 2 and has two advances taken off.
    for (int row = 0; row < rows.size(); ++row) {
        const auto words = wordsWithColumns(lines[lineOfRow[row]]);
        // Equal counts are needed before the loop takes words from both lists by the same index.
        QCOMPARE(rows[row].words.size(), words.size());
        for (int word = 0; word < words.size(); ++word) {
            const PrintedWord& box = rows[row].words[word];
            QCOMPARE(box.text, words[word].first);
            // A quarter of a point is far less than one advance of about six, so a word shifted by
            // a single column fails.
            QVERIFY2(std::abs(box.xMin - (leftEdge + words[word].second * advance)) < 0.25,
                     qPrintable(QString("%1 at x %2").arg(box.text).arg(box.xMin)));
        }
    }

    // Pages: the first line of page 2 tells how many lines a page holds, counting the two empty
    // lines in front of the report; every line then sits on its page and row.
    const auto secondPage =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.page == 1; });
    // The measurements below dereference secondPage, so a report that fits on one page cannot be
    // checked here.
    QVERIFY2(secondPage != rows.end(), "the report needs more than one page");
    const int linesPerPage = lineOfRow[int(secondPage - rows.begin())] + 2;
    // Division rounded up: with 64 lines to a page, the manager's 151 lines and the two empty ones
    // give (153 + 63) / 64 = 3 pages.
    const int pageCount = (int(lines.size()) + 2 + linesPerPage - 1) / linesPerPage;
    QCOMPARE(pdf.pageCount(), pageCount);
    QCOMPARE(int(pdf.pages().size()), pageCount);

    // The row before the first one of page 3, or the last row of all when there is no page 3.
    const auto lastOnSecondPage =
        std::find_if(secondPage, rows.end(), [](const auto& r) { return r.page == 2; }) - 1;
    // Measured across the whole page, so that the rounding of single positions averages out. Page
    // 2 must hold at least two rows, or the divisor would be zero.
    const double lineSpacing = (lastOnSecondPage->top - secondPage->top) /
                               (lineOfRow[int(lastOnSecondPage - rows.begin())] -
                                lineOfRow[int(secondPage - rows.begin())]);
    QVERIFY2(lineSpacing > 1.05 * pointSize && lineSpacing < 1.25 * pointSize,
             qPrintable(QString::number(lineSpacing)));
    // Page 2 gives the height of a page's first line. Page 1 cannot, as it begins with the two
    // empty lines.
    const double top = secondPage->top;
    for (int row = 0; row < rows.size(); ++row) {
        const int printedLine = lineOfRow[row] + 2;
        QCOMPARE(rows[row].page, printedLine / linesPerPage);
        QVERIFY2(std::abs(rows[row].top - (top + (printedLine % linesPerPage) * lineSpacing)) < 0.3,
                 qPrintable(lines[lineOfRow[row]]));
    }

    // Nothing clipped or at the paper's edge or on the printer's borders, and a full page leaves
    // no more room at the bottom than at the top.
    const double side = std::max(LeastSideMargin, border), end = std::max(LeastMargin, border);
    for (const PrintedPage& page : pdf.pages()) {
        for (const PrintedWord& word : page.words) {
            QVERIFY2(word.xMin >= side && word.xMax <= page.width - side && word.yMin >= end &&
                         word.yMax <= page.height - end,
                     qPrintable(word.text));
        }
        // Room left under a full page must stay below the top margin plus one line, so a page that
        // breaks off too early fails.
        QVERIFY(page.height - (top + linesPerPage * lineSpacing) < top + lineSpacing);
    }
}

// Notes the message's number in `messages` and presses its offer, or its one button.
DialogScript::Step noteMessageTakingItsOffer(QList<int>& messages) {
    return [&messages](QWidget* message) {
        messages.append(programState().dialogs.messageNumber);
        auto* offer = message->findChild<QPushButton*>("AMsgOffer");
        QTest::mouseClick(offer != nullptr ? offer : control<QPushButton>(message, "AMsgExit"),
                          Qt::LeftButton);
    };
}

}  // namespace

class TestPrintReportCups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void printsEveryLineInPlace_data();
    void printsEveryLineInPlace();
    void reportsUnusablePrinter_data();
    void reportsUnusablePrinter();
    void savesPdfInstead_data();
    void savesPdfInstead();
    void unwritablePdfIsTold_data();
    void unwritablePdfIsTold();
    void printDialogPrintsOnTheChosenQueue();
    void printDialogPrintsThePagesChosen();
    void previewShowsThePages();
    void pdfSavedFromTheMenu();
    void failedPdfKeepsTheEarlierOne_data();
    void failedPdfKeepsTheEarlierOne();

public:
    static void initMain() { s_privateMounts = PrivateMounts::enter(); }

private:
    enum Trouble { NoPrinter, StoppedPrinter, RefusingQueue, NoScheduler };
    static inline bool s_privateMounts = false;
    // Brings the print server into the state of `trouble`.
    bool makeTrouble(int trouble);
    // What the test saw of the dialog PrintReport showed; a member, so that an answer that comes
    // late cannot write into a finished test function.
    struct ShownDialog {
        QString name;
        int message = 0;
        bool offer = false;
        bool pointerBusy = false;
    };

    // A calculator window with a report of several pages in Results, the focus there.
    std::unique_ptr<TqInvest> openCalculatorReport();

    // Members are destroyed in reverse order, so the server goes before the directory it works in
    // is removed. Keep m_directory declared before m_server.
    QTemporaryDir m_directory;
    std::unique_ptr<PrivateCupsServer> m_server;
    // A widget can be a member here because QTEST_MAIN creates the QApplication before the test
    // object.
    QWidget m_workWindow;
    ShownDialog m_shownDialog;
};

void TestPrintReportCups::initTestCase() {
    if (getuid() != 0) {
        QSKIP("the cups-pdf backend runs only under a scheduler started by root");
    }
    QVERIFY(m_directory.isValid());
    m_server = std::make_unique<PrivateCupsServer>(m_directory.path());
    m_server->directThisProcessHere();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    m_workWindow.show();
}

void TestPrintReportCups::printsEveryLineInPlace_data() {
    QTest::addColumn<int>("dialogAnchor");
    QTest::addColumn<QString>("screenReport");
    QTest::addColumn<QString>("printVersion");
    // The text expected on paper: the print version where there is one, otherwise the screen
    // report.
    QTest::addColumn<QString>("printed");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("border");
    QTest::addColumn<QString>("paper");

    const QString calculator = calculatorReport(), manager = managerReport();
    QTest::newRow("calculator report, 11 points")
        << 1 << calculator << "" << calculator << 11.0 << 0 << "A4";
    // The screen text differs from the print version here, so printing the wrong one of the two
    // fails at the comparison of words.
    QTest::newRow("manager's print version, 10 points") << 2 << "Screen version only\r\n"
                                                        << manager << manager << 10.0 << 0 << "A4";
    QTest::newRow("calculator report, printer with borders")
        << 1 << calculator << "" << calculator << 11.0 << 18 << "A4";
    // 96 columns of 10 points need more room than A4 leaves between such borders.
    QTest::newRow("manager report, printer with borders")
        << 2 << manager << "" << manager << 10.0 << 18 << "A4";
    // Not A4, the paper Qt starts a printer on.
    QTest::newRow("calculator report, printer loaded with Letter")
        << 1 << calculator << "" << calculator << 11.0 << 0 << "Letter";
    // The widest text just misses the room on Letter: 576.09 points against 612 - 36 = 576. The
    // face has to shrink by a trace.
    QTest::newRow("manager report, printer loaded with Letter")
        << 2 << manager << "" << manager << 10.0 << 18 << "Letter";
}

void TestPrintReportCups::printsEveryLineInPlace() {
    QFETCH(int, dialogAnchor);
    QFETCH(QString, screenReport);
    QFETCH(QString, printVersion);
    QFETCH(QString, printed);
    QFETCH(double, pointSize);
    QFETCH(int, border);
    QFETCH(QString, paper);

    QVERIFY2(m_server->start() && m_server->addDefaultPdfQueue(Queue, border, paper),
             qPrintable(m_server->error()));
    programState().dialogs.dialogAnchor = std::int16_t(dialogAnchor);
    programState().work.reportTexts = {QString(), screenReport, printVersion, QString()};

    PdfFolderClaim pdfFolder;
    QVERIFY2(pdfFolder.claim(JobTimeoutMs), "another printing test holds the PDF folder");
    auto unexpectedDialogs = std::make_unique<DialogScript>(QList<DialogScript::Step>{},
                                                            DialogScript::Messages::Scripted);
    printingModule(&m_workWindow)->printReport(&m_workWindow);
    const QStringList unexpected = unexpectedDialogs->seen;
    unexpectedDialogs.reset();
    QCOMPARE(unexpected, QStringList());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY2(m_server->waitUntilNoJobsPending(JobTimeoutMs), qPrintable(m_server->error()));
    const QStringList written = pdfFolder.written();
    QVERIFY2(written.size() == 1, qPrintable("not one new PDF in " + pdfFolder.folder() + ": " +
                                             written.join(", ") + "\n" + m_server->errorLog()));
    PrintedPdf pdf;
    QVERIFY2(pdf.read(written.first()), qPrintable(pdf.error()));

    const QSizeF paperSize =
        QPageSize(paper == "Letter" ? QPageSize::Letter : QPageSize::A4).size(QPageSize::Point);
    for (const PrintedPage& page : pdf.pages()) {
        QCOMPARE(QSizeF(page.width, page.height), paperSize);
    }
    verifyPrintedPages(pdf, printed, pointSize, border);
}

// Each case but the last begins with start(), as an earlier row may have stopped the server. The
// && chain ends at the first step that fails, and the caller then shows the server's error().
bool TestPrintReportCups::makeTrouble(int trouble) {
    switch (trouble) {
        case NoPrinter:
            return m_server->start() && m_server->removeQueue(Queue);
        case StoppedPrinter:
            return m_server->start() && m_server->addDefaultPdfQueue(Queue) &&
                   m_server->stopQueue(Queue);
        case RefusingQueue:
            return m_server->start() && m_server->addDefaultPdfQueue(Queue) &&
                   m_server->rejectJobs(Queue);
        case NoScheduler:
            m_server->stop();
            return true;
    }
    // Reached only by a number outside the enum, which the int parameter allows; the caller's
    // QVERIFY2 then fails.
    return false;
}

void TestPrintReportCups::reportsUnusablePrinter_data() {
    QTest::addColumn<int>("trouble");
    // The scheduler must still be running for the first ones, so they come first.
    QTest::newRow("no printer installed") << int(NoPrinter);
    QTest::newRow("default printer stopped") << int(StoppedPrinter);
    QTest::newRow("queue enabled but refusing jobs") << int(RefusingQueue);
    QTest::newRow("no scheduler running") << int(NoScheduler);
}

void TestPrintReportCups::reportsUnusablePrinter() {
    QFETCH(int, trouble);
    QVERIFY2(makeTrouble(trouble), qPrintable(m_server->error()));
    programState().dialogs.dialogAnchor = 1;
    programState().work.reportTexts = {QString(), "Year      Invested\r\n", QString(), QString()};

    PdfFolderClaim pdfFolder;
    QVERIFY2(pdfFolder.claim(JobTimeoutMs), "another printing test holds the PDF folder");
    m_shownDialog = {};
    // Exit, not the offer of a PDF, keeps what printing did before the offer came.
    whenModalShown([this](QWidget* dialog) {
        m_shownDialog.name = dialog->objectName();
        m_shownDialog.message = programState().dialogs.messageNumber;
        m_shownDialog.pointerBusy = QGuiApplication::overrideCursor() != nullptr;
        m_shownDialog.offer = dialog->findChild<QPushButton*>("AMsgOffer") != nullptr;
        if (auto* exit = dialog->findChild<QPushButton*>("AMsgExit")) {
            QTest::mouseClick(exit, Qt::LeftButton);
        } else {
            dialog->close();
        }
    });
    QElapsedTimer clock;
    clock.start();
    printingModule(&m_workWindow)->printReport(&m_workWindow);

    QVERIFY2(clock.elapsed() < 20000, "giving up on the printer took too long");
    QCOMPARE(m_shownDialog.name, QString("AMsgbox"));
    QCOMPARE(m_shownDialog.message, int(Message::CannotPrint));
    QVERIFY(m_shownDialog.offer);
    QVERIFY2(!m_shownDialog.pointerBusy, "the message shows with the busy pointer");
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    if (m_server->isRunning()) {
        QVERIFY2(m_server->waitUntilNoJobsPending(0), "a job was sent all the same");
    }
    QCOMPARE(pdfFolder.written(), QStringList());
}

void TestPrintReportCups::savesPdfInstead_data() {
    QTest::addColumn<int>("trouble");
    QTest::addColumn<int>("dialogAnchor");
    QTest::addColumn<QString>("report");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");    // the name typed into the file dialog
    QTest::addColumn<QString>("written");  // the file the pages go to
    const QString calculator = calculatorReport(), manager = managerReport();
    // This row follows tests that left the scheduler stopped; makeTrouble starts it again before
    // it lets the queue refuse jobs.
    QTest::newRow("queue refusing jobs, calculator report")
        << int(RefusingQueue) << 1 << calculator << 11.0 << false << "Funds report.pdf"
        << "Funds report.pdf";
    QTest::newRow("no scheduler running, manager report")
        << int(NoScheduler) << 2 << manager << 10.0 << false << "Funds report.pdf"
        << "Funds report.pdf";
    QTest::newRow("no scheduler running, file dialog cancelled")
        << int(NoScheduler) << 1 << calculator << 11.0 << true << ""
        << "";
    QTest::newRow("name typed without a suffix")
        << int(NoScheduler) << 1 << calculator << 11.0 << false << "Funds report"
        << "Funds report.pdf";
    // The database beside it is neither offered for replacing nor written over.
    QTest::newRow("a database's name typed")
        << int(NoScheduler) << 2 << manager << 10.0 << false << "FUNDS.TQD"
        << "FUNDS.TQD.pdf";
}

void TestPrintReportCups::savesPdfInstead() {
    QFETCH(int, trouble);
    QFETCH(int, dialogAnchor);
    QFETCH(QString, report);
    QFETCH(double, pointSize);
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QVERIFY2(makeTrouble(trouble), qPrintable(m_server->error()));
    programState().dialogs.dialogAnchor = std::int16_t(dialogAnchor);
    programState().work.reportTexts = {QString(), report, QString(), QString()};

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray database = "\"FUNDS\"\r\n";
    QFile existing(folder.filePath("FUNDS.TQD"));
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write(database) == database.size());
    existing.close();
    QList<int> messages;
    const DialogScript::Step takeTheOffer = [&messages](QWidget* message) {
        messages.append(programState().dialogs.messageNumber);
        QTest::mouseClick(control<QPushButton>(message, "AMsgOffer"), Qt::LeftButton);
    };
    QString told;
    const DialogScript::Step noteSavedPath = [&messages, &told](QWidget* message) {
        messages.append(programState().dialogs.messageNumber);
        told = control<QPlainTextEdit>(message, "TextMsg")->toPlainText();
        QTest::mouseClick(control<QPushButton>(message, "AMsgExit"), Qt::LeftButton);
    };
    DialogScript script(
        {takeTheOffer, cancel ? pressEscape() : typeFileName(folder.filePath(typed)),
         noteSavedPath},
        DialogScript::Messages::Scripted);
    printingModule(&m_workWindow)->printReport(&m_workWindow);

    if (cancel) {
        QCOMPARE(messages, QList<int>{int(Message::CannotPrint)});
        QCOMPARE(script.seen, QStringList({"AMsgbox", "PdfFileDialog"}));
    } else {
        // The path saved is told afterwards.
        QCOMPARE(messages, QList<int>({int(Message::CannotPrint), int(Message::SavedAs)}));
        QCOMPARE(script.seen, QStringList({"AMsgbox", "PdfFileDialog", "AMsgbox"}));
        QVERIFY2(told.contains(QDir::toNativeSeparators(folder.filePath(written))),
                 qPrintable(told));
    }
    QVERIFY(cancel || script.allStepsTaken());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    if (m_server->isRunning()) {
        QVERIFY2(m_server->waitUntilNoJobsPending(0), "a job was sent all the same");
    }
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), database);
    if (cancel) {
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"FUNDS.TQD"});
        return;
    }
    PrintedPdf pdf;
    QVERIFY2(pdf.read(folder.filePath(written)), qPrintable(pdf.error()));
    verifyPrintedPages(pdf, report, pointSize);
}

void TestPrintReportCups::unwritablePdfIsTold_data() {
    QTest::addColumn<QString>("fileName");
    // Both paths fail for root too, and root is whom these tests run as; a folder that is merely
    // read-only would not stop it.
    QTest::newRow("folder that does not exist") << "gone/Funds report.pdf";
    QTest::newRow("folder that is a file") << "plain file/Funds report.pdf";
}

void TestPrintReportCups::unwritablePdfIsTold() {
    QFETCH(QString, fileName);
    QVERIFY2(makeTrouble(NoScheduler), qPrintable(m_server->error()));
    programState().work.reportTexts = {QString(), calculatorReport(), QString(), QString()};
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile plainFile(folder.filePath("plain file"));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    // The painter that cannot begin on the file is not reached: the message says it all.
    QTest::failOnWarning(QRegularExpression("QPainter"));

    QList<int> messages;
    const DialogScript::Step noteMessage = noteMessageTakingItsOffer(messages);
    DialogScript script({noteMessage, typeFileName(folder.filePath(fileName)), noteMessage},
                        DialogScript::Messages::Scripted);
    printingModule(&m_workWindow)->printReport(&m_workWindow);

    QCOMPARE(messages, QList<int>({int(Message::CannotPrint), int(Message::CannotSavePdf)}));
    QVERIFY(script.allStepsTaken());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"plain file"});
}

std::unique_ptr<TqInvest> TestPrintReportCups::openCalculatorReport() {
    programState() = ProgramState();
    auto window = std::make_unique<TqInvest>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) {
        return nullptr;
    }
    // Invested growth's defaults, quarter by quarter: 100 lines.
    control<QComboBox>(window.get(), "IGInMonthsYrs")->setCurrentIndex(1);
    QTest::mouseClick(control<QPushButton>(window.get(), "IGCalculate"), Qt::LeftButton);
    auto* results = control<QPlainTextEdit>(window.get(), "Results");
    results->setFocus();
    return results->toPlainText().count(u'\n') > 100 ? std::move(window) : nullptr;
}

// Ctrl+P on the report opens the desktop's print dialog; the job goes to the queue chosen there,
// not to the default one, with the pages the Print button prints.
void TestPrintReportCups::printDialogPrintsOnTheChosenQueue() {
    QVERIFY2(m_server->start() && m_server->addDefaultPdfQueue(Queue) &&
                 m_server->removeQueue(SecondQueue) && m_server->addPdfQueue(SecondQueue),
             qPrintable(m_server->error()));
    PdfFolderClaim pdfFolder;
    QVERIFY2(pdfFolder.claim(JobTimeoutMs), "another printing test holds the PDF folder");
    const std::unique_ptr<TqInvest> window = openCalculatorReport();
    QVERIFY(window != nullptr);
    const QString report = programState().work.reportTexts[1];

    QStringList printers;
    const DialogScript::Step chooseSecondQueue = [&printers](QWidget* dialog) {
        auto* list = control<QComboBox>(dialog, "printers");
        for (int i = 0; i < list->count(); ++i) {
            printers << list->itemText(i);
        }
        list->setCurrentIndex(list->findText(SecondQueue));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
    DialogScript script({chooseSecondQueue});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);

    QCOMPARE(script.seen, QStringList{"ReportPrintDialog"});
    QCOMPARE(script.messages, QList<int>());
    QVERIFY2(printers.contains(Queue) && printers.contains(SecondQueue),
             qPrintable(printers.join(", ")));
    QVERIFY2(m_server->waitForCompletedJob(SecondQueue, JobTimeoutMs),
             qPrintable(m_server->error()));
    QVERIFY2(m_server->waitUntilNoJobsPending(JobTimeoutMs), qPrintable(m_server->error()));
    const QStringList written = pdfFolder.written();
    QVERIFY2(written.size() == 1, qPrintable(written.join(", ") + "\n" + m_server->errorLog()));
    PrintedPdf pdf;
    QVERIFY2(pdf.read(written.first()), qPrintable(pdf.error()));
    verifyPrintedPages(pdf, report, 11);
}

// The pages chosen in the print dialog are the ones printed: here the second of two.
void TestPrintReportCups::printDialogPrintsThePagesChosen() {
    QVERIFY2(m_server->start() && m_server->addDefaultPdfQueue(Queue),
             qPrintable(m_server->error()));
    PdfFolderClaim pdfFolder;
    QVERIFY2(pdfFolder.claim(JobTimeoutMs), "another printing test holds the PDF folder");
    const std::unique_ptr<TqInvest> window = openCalculatorReport();
    QVERIFY(window != nullptr);
    const QStringList lines = reportLines(programState().work.reportTexts[1]);

    const DialogScript::Step secondPageOnly = [](QWidget* dialog) {
        control<QRadioButton>(dialog, "printRange")->setChecked(true);
        control<QSpinBox>(dialog, "to")->setValue(2);
        control<QSpinBox>(dialog, "from")->setValue(2);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    };
    DialogScript script({secondPageOnly});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);

    QCOMPARE(script.seen, QStringList{"ReportPrintDialog"});
    QVERIFY2(m_server->waitUntilNoJobsPending(JobTimeoutMs), qPrintable(m_server->error()));
    const QStringList written = pdfFolder.written();
    QVERIFY2(written.size() == 1, qPrintable(written.join(", ") + "\n" + m_server->errorLog()));
    PrintedPdf pdf;
    QVERIFY2(pdf.read(written.first()), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 1);
    // The report's last line ends the second page; its first lines are on the first.
    const QString printed = pdf.layoutText().simplified();
    QVERIFY2(printed.endsWith(lines.constLast().simplified()), qPrintable(printed.right(200)));
    QVERIFY(!printed.contains(lines.constFirst().simplified()));
}

// The report box's menu offers a print preview of the printed pages.
void TestPrintReportCups::previewShowsThePages() {
    QVERIFY2(m_server->start() && m_server->addDefaultPdfQueue(Queue),
             qPrintable(m_server->error()));
    const std::unique_ptr<TqInvest> window = openCalculatorReport();
    QVERIFY(window != nullptr);

    int pages = 0;
    const DialogScript::Step lookAndClose = [&pages](QWidget* dialog) {
        QTRY_VERIFY(dialog->findChild<QPrintPreviewWidget*>()->pageCount() > 0);
        pages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        qobject_cast<QDialog*>(dialog)->reject();
    };
    DialogScript script({lookAndClose});
    const QStringList offered =
        chooseFromReportMenu(control<QPlainTextEdit>(window.get(), "Results"), "ReportPreview");

    QTRY_COMPARE(script.seen, QStringList{"ReportPrintPreview"});
    for (const char* name :
         {"ReportPrint", "ReportPreview", "ReportSavePdf", "ReportSaveText", "ReportExportCsv"}) {
        QVERIFY2(offered.contains(name), qPrintable(offered.join(", ")));
    }
    // 100 quarters and the head of the report: two pages of A4 at 11 points.
    QCOMPARE(pages, 2);
}

// "Save as PDF…" writes the pages the printer would print, under a name that says what they are.
void TestPrintReportCups::pdfSavedFromTheMenu() {
    QVERIFY2(m_server->start() && m_server->addDefaultPdfQueue(Queue),
             qPrintable(m_server->error()));
    const std::unique_ptr<TqInvest> window = openCalculatorReport();
    QVERIFY(window != nullptr);
    const QString report = programState().work.reportTexts[1];
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    QString proposed;
    int hiddenColumns = -1;
    const DialogScript::Step lookAndType = [&](QWidget* dialog) {
        proposed = control<QLineEdit>(dialog, "fileNameEdit")->text();
        auto* view = control<QTreeView>(dialog, "treeView");
        hiddenColumns = 0;
        for (int column = 0; column < view->header()->count(); ++column) {
            const int right = view->header()->sectionViewportPosition(column) +
                              view->header()->sectionSize(column);
            hiddenColumns += view->isVisible() && right <= view->viewport()->width() ? 0 : 1;
        }
        enterFileName(folder.filePath("report"))(dialog);
    };
    DialogScript script({lookAndType});
    chooseFromReportMenu(control<QPlainTextEdit>(window.get(), "Results"), "ReportSavePdf");

    QCOMPARE(script.seen, QStringList{"PdfFileDialog"});
    QCOMPARE(proposed, "Invested growth " + QDate::currentDate().toString(Qt::ISODate) + ".pdf");
    QCOMPARE(hiddenColumns, 0);
    QCOMPARE(script.messages, QList<int>{int(Message::SavedAs)});
    PrintedPdf pdf;
    QVERIFY2(pdf.read(folder.filePath("report.pdf")), qPrintable(pdf.error()));
    verifyPrintedPages(pdf, report, 11);
}

void TestPrintReportCups::failedPdfKeepsTheEarlierOne_data() {
    QTest::addColumn<bool>("full");
    QTest::newRow("full file system") << true;
    QTest::newRow("read-only file system") << false;
}

void TestPrintReportCups::failedPdfKeepsTheEarlierOne() {
    QFETCH(bool, full);
    if (!s_privateMounts) {
        QSKIP("this system gives the test no mount namespace of its own");
    }
    QVERIFY2(makeTrouble(NoScheduler), qPrintable(m_server->error()));
    programState().work.reportTexts = {QString(), managerReport(), QString(), QString()};
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(PrivateMounts::mountSmall(folder.path(), 64));
    const QString path = folder.filePath("Funds report.pdf");
    // Far smaller than the report's PDF, which leaves more than this free but not enough.
    const QByteArray earlier = "%PDF-1.4\n% the earlier report\n%%EOF\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    if (full) {
        QFile filler(folder.filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        filler.write(QByteArray(60 * 1024, 'x'));
    } else {
        QVERIFY(PrivateMounts::makeReadOnly(folder.path()));
    }

    QList<int> messages;
    const DialogScript::Step noteMessage = noteMessageTakingItsOffer(messages);
    DialogScript script({noteMessage, typeNameOfFileToReplace(path), noteMessage},
                        DialogScript::Messages::Scripted);
    printingModule(&m_workWindow)->printReport(&m_workWindow);

    QCOMPARE(messages, QList<int>({int(Message::CannotPrint), int(Message::CannotSavePdf)}));
    QVERIFY(script.allStepsTaken());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
             full ? QStringList({"Funds report.pdf", "filler"}) : QStringList{"Funds report.pdf"});
    QVERIFY(PrivateMounts::unmount(folder.path()));
}

QTEST_MAIN(TestPrintReportCups)
#include "tst_print_report_cups.moc"
