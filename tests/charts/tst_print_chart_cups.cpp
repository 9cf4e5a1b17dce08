#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "../shell/cups/pdf_folder_claim.h"
#include "../shell/cups/printed_pdf.h"
#include "../shell/cups/private_cups_server.h"
#include "../support/chart_window.h"
#include "../support/controls.h"
#include "../support/dialog_steps.h"
#include "../support/fund_fixtures.h"
#include "chartdata/chart_layout.h"
#include "funds/current_value.h"
#include "state/program_state.h"
#include "ui/deferred/charts.h"

namespace {

const QString Queue = QStringLiteral("FennimarChartPdf");
// Two minutes, used both for getting hold of the PDF folder and for a job to finish.
constexpr int JobTimeoutMs = 120000;
// In the order they are asked. The leading blanks are part of the texts, which are compared
// exactly.
const QStringList BothQuestions = {" Continue with Printout.", " Print in Color."};

// What printing from the chart window asked and showed.
struct PrintRun {
    bool windowShown = false;
    QStringList questions;
    QList<int> messages;
    bool busyWhileAsked = false;  // while a dialog was on screen
};

// Opens the chart window over `workWindow` (in `windowSize` when given), clicks "&Print" and
// answers the dialogs that come with `steps`; messages are closed and noted unless `messages` makes
// them steps too.
PrintRun printFromChartWindow(QWidget* workWindow, const QList<DialogScript::Step>& steps,
                              DialogScript::Messages messages = DialogScript::Messages::Closed,
                              QSize windowSize = QSize()) {
    PrintRun run;
    ShownChart shown;
    DialogScript window({readChartWindow(shown, [&](QDialog* chart) {
        if (windowSize.isValid()) {
            chart->resize(windowSize);
            QApplication::processEvents();
        }
        QList<DialogScript::Step> watched;
        for (const DialogScript::Step& step : steps) {
            watched.append([&run, step](QWidget* dialog) {
                run.busyWhileAsked |= QGuiApplication::overrideCursor() != nullptr;
                if (dialog->objectName() == "AMsgbox") {
                    run.messages.append(programState().dialogs.messageNumber);
                }
                step(dialog);
            });
        }
        DialogScript dialogs(watched, messages);
        QTest::mouseClick(control<QPushButton>(chart, "TqGPrint"), Qt::LeftButton);
        run.questions = dialogs.questions;
        run.messages += dialogs.messages;
    })});
    chartsModule(workWindow)->openChartWindow(workWindow);
    run.windowShown = window.seen == QStringList{"TqGraph"};
    return run;
}

// Fill a two-series mortgage chart, its bars in two colours.
void fillMortgageComparisons() {
    ProgramState& state = programState();
    state = ProgramState();
    state.chart.chartSource = 5;
    state.chart.chartPointCount = 3;
    for (int r = 1; r <= 3; ++r) {
        // The rows come to 95000, 100000 and 105000 against 64000, 68000 and 72000, so the second
        // series is lower throughout.
        state.work.chartTable.at(r, 1) = Money::fromInteger(90000 + 5000 * r);
        state.work.chartTable.at(r, 2) = Money::fromInteger(60000 + 4000 * r);
    }
}

// Six funds with long names, each with a gain, valued as the Current value tab values them; the
// chart shows their gains. Returns what the chart must print: its heading and the names, whole.
QStringList fillFundGains() {
    ProgramState& state = programState();
    state = ProgramState();
    const QStringList names = {"Harbor Light Growth Fund", "Kestrel Bond Income Fund",
                               "Lumière Dividend Fund",    "Northwind Tech Index Fund",
                               "Osprey Balanced Fund",     "Quillon Small Cap Fund"};
    FundDatabase& database = fundDatabase();
    // The fund database is separate from the program state, so resetting the one does not empty
    // the other.
    database.reset();
    addFunds(database, names);
    for (int fund = 1; fund <= names.size(); ++fund) {
        database.addRecord(
            enteredRecord(fund, TransactionType::Bought, QDate(2020, 1, fund), 10, 100));
        // Prices run from 11 for the first fund to 16 for the sixth, which makes the bars differ.
        state.manager.fundValueTable.at(fund, FundValues::Price) = Money::fromInteger(10 + fund);
    }
    QString report;
    if (calculateCurrentValues(database, state.manager.fundValueTable, state.chart, report) !=
        Message::None) {
        // An empty list tells the caller that the valuation failed; the test checks for it before
        // printing.
        return {};
    }
    // Chooses what the window will draw, once the valuation has filled the chart's data.
    state.chart.chartSource = std::int16_t(ChartSourceKind::FundValues);
    return QStringList{"Gain or Loss in dollars"} + names;
}

// What a page looks like drawn at a low resolution.
struct PageInk {
    double inkedShare = 0;     // of the page's pixels, those not white
    double colouredShare = 0;  // those of a clear colour, not grey
    // The larger of the two shares, so it does not matter which way the page is turned.
    double inkedSpan = 0;      // of the page's width or height, whichever the drawing fills more
};

bool inkOf(const QString& pdf, PageInk* ink, QString* error) {
    QProcess render;
    // Only page 1 is drawn, at 36 dots to the inch, which is enough for measuring areas and keeps
    // the pixel loop short. With no output name given, pdftoppm writes the PNG to standard output.
    render.start(QStringLiteral(FENNIMAR_PDFTOPPM),
                 {"-r", "36", "-f", "1", "-l", "1", "-png", pdf});
    if (!render.waitForFinished(30000) || render.exitCode() != 0) {
        *error = "pdftoppm failed: " + QString::fromUtf8(render.readAllStandardError());
        return false;
    }
    const QImage page = QImage::fromData(render.readAllStandardOutput(), "PNG");
    if (page.isNull()) {
        *error = "pdftoppm gave no picture";
        return false;
    }
    qint64 inked = 0, coloured = 0;
    // Starts as an inside-out box that the first inked pixel turns into a real one. On a blank
    // page it stays so, and the span comes out as -1, which fails a check for a minimum.
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            // Lightness runs from 0 to 255; the faintest tints, 245 and above, pass as paper.
            if (pixel.lightness() < 245) {
                ++inked;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            // A grey has equal red, green and blue, so its spread is 0, whereas (200, 120, 120)
            // has 80. The limit of 40 leaves out slight tints.
            const int spread = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                               std::min({pixel.red(), pixel.green(), pixel.blue()});
            coloured += spread > 40 ? 1 : 0;
        }
    }
    const double pixels = double(page.width()) * page.height();
    // Both edges are counted, hence the + 1: ink from column 20 to 375 on a page 396 wide spans
    // 356 / 396, about 0.9.
    const double span =
        std::max(double(right - left + 1) / page.width(), double(bottom - top + 1) / page.height());
    *ink = {inked / pixels, coloured / pixels, span};
    return true;
}

}  // namespace

class TestPrintChartCups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void printsTheChartAlone_data();
    void printsTheChartAlone();
    void textKeepsItsSizeWhateverTheWindow();
    void noToTheFirstQuestionPrintsNothing();
    void unusablePrinterShowsTheReportMessage();
    void withoutAPrinterTheChartSavesAsPdf();

private:
    // Declared before the server, which works in this directory: members are destroyed in reverse
    // order, so the server goes first.
    QTemporaryDir m_directory;
    std::unique_ptr<PrivateCupsServer> m_server;
    QWidget m_workWindow;
};

void TestPrintChartCups::initTestCase() {
    if (getuid() != 0) {
        // A skip in initTestCase skips the whole test class, so no test meets the empty m_server.
        QSKIP("the cups-pdf backend runs only under a scheduler started by root");
    }
    QVERIFY(m_directory.isValid());
    m_server = std::make_unique<PrivateCupsServer>(m_directory.path());
    // Comes before the server starts and before anything prints, so that this process talks to the
    // private scheduler from the outset.
    m_server->directThisProcessHere();
    QVERIFY2(m_server->start() && m_server->addDefaultPdfQueue(Queue),
             qPrintable(m_server->error()));
    m_workWindow.resize(800, 600);
    m_workWindow.show();
}

void TestPrintChartCups::printsTheChartAlone_data() {
    QTest::addColumn<bool>("colour");
    QTest::addColumn<bool>("funds");
    QTest::newRow("in colour") << true << false;
    QTest::newRow("in shades of grey") << false << false;
    // Paper cannot read a cut name out under the pointer, as the window does.
    QTest::newRow("long fund names, whole") << true << true;
}

void TestPrintChartCups::printsTheChartAlone() {
    QFETCH(bool, colour);
    QFETCH(bool, funds);
    // "$120,000" is no bar's value, as the highest is 105,000; it has to come from the chart's own
    // value labels.
    QStringList expectedTexts = {"Total interest paid", "Conventional mortgage",
                                 "Accelerated mortgage", "Comparison", "$120,000"};
    if (funds) {
        expectedTexts = fillFundGains();
        QVERIFY(!expectedTexts.isEmpty());
    } else {
        fillMortgageComparisons();
    }
    PdfFolderClaim pdfFolder;
    // Claimed before printing, so that a PDF found afterwards can be put down to this test's job.
    QVERIFY2(pdfFolder.claim(JobTimeoutMs), "another printing test holds the PDF folder");
    const PrintRun run = printFromChartWindow(&m_workWindow, {answer(true), answer(colour)});

    QVERIFY(run.windowShown);
    QCOMPARE(run.questions, BothQuestions);
    // No wait cursor may show while a question is open, and the next check wants none left behind
    // once printing is over.
    QVERIFY(!run.busyWhileAsked);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(run.messages, QList<int>());
    // The PDF is written by the queue after the click has returned, so the folder is looked at
    // only when no job is pending.
    QVERIFY2(m_server->waitUntilNoJobsPending(JobTimeoutMs), qPrintable(m_server->error()));
    const QStringList written = pdfFolder.written();
    QVERIFY2(written.size() == 1,
             qPrintable("not one new PDF: " + written.join(", ") + "\n" + m_server->errorLog()));

    PrintedPdf pdf;
    QVERIFY2(pdf.read(written.first()), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 1);
    // The chart's texts as text, so drawn rather than pasted in as a picture; no buttons.
    const QString text = pdf.layoutText().simplified();
    for (const QString& expected : expectedTexts) {
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing from: " + text));
    }
    for (const QString& button : QStringList{"Exit", "Print"}) {
        QVERIFY2(!text.contains(button), qPrintable(text));
    }
    PageInk ink;
    QString error;
    QVERIFY2(inkOf(written.first(), &ink, &error), qPrintable(error));
    QVERIFY2(ink.inkedShare > 0.05, qPrintable(QString::number(ink.inkedShare)));
    // As large as the page allows: the chart is wider for its height than even a landscape page,
    // so its width fills the page's long side.
    QVERIFY2(ink.inkedSpan > 0.8, qPrintable(QString::number(ink.inkedSpan)));
    if (colour) {
        QVERIFY2(ink.colouredShare > 0.02, qPrintable(QString::number(ink.colouredShare)));
    } else {
        // Exactly none: a single clearly coloured pixel on the page fails the grey print.
        QCOMPARE(ink.colouredShare, 0.0);
    }
}

void TestPrintChartCups::textKeepsItsSizeWhateverTheWindow() {
    // The box of the heading's word "interest" as printed from a window of the size it opens in
    // and from one as large as a wide screen.
    QList<QSizeF> boxes;
    // QSize() is not valid, so the first pass leaves the window in its opening size.
    for (const QSize windowSize : {QSize(), QSize(1800, 1000)}) {
        fillMortgageComparisons();
        PdfFolderClaim pdfFolder;
        QVERIFY2(pdfFolder.claim(JobTimeoutMs), "another printing test holds the PDF folder");
        const PrintRun run = printFromChartWindow(&m_workWindow, {answer(true), answer(true)},
                                                  DialogScript::Messages::Closed, windowSize);
        QCOMPARE(run.messages, QList<int>());
        QVERIFY2(m_server->waitUntilNoJobsPending(JobTimeoutMs), qPrintable(m_server->error()));
        const QStringList written = pdfFolder.written();
        QCOMPARE(written.size(), 1);
        PrintedPdf pdf;
        QVERIFY2(pdf.read(written.first()), qPrintable(pdf.error()));
        // value(0) gives an empty page if the PDF has none; the count below then fails without an
        // index out of range.
        for (const PrintedWord& word : pdf.pages().value(0).words) {
            if (word.text == "interest") {
                boxes.append(QSizeF(word.xMax - word.xMin, word.yMax - word.yMin));
            }
        }
    }
    // One box from each pass, so the word must occur once on the page. Checked before the boxes
    // are indexed.
    QCOMPARE(boxes.size(), 2);
    // The ratio may stray by 5 percent: widths of 40 and 41 differ by 0.025 and pass, 40 and 44 by
    // 0.1 and fail.
    QVERIFY2(std::abs(boxes[1].width() / boxes[0].width() - 1) < 0.05 &&
                 std::abs(boxes[1].height() / boxes[0].height() - 1) < 0.05,
             qPrintable(QString("%1x%2 from the large window, %3x%4 from the first")
                            .arg(boxes[1].width())
                            .arg(boxes[1].height())
                            .arg(boxes[0].width())
                            .arg(boxes[0].height())));
}

void TestPrintChartCups::noToTheFirstQuestionPrintsNothing() {
    fillMortgageComparisons();
    PdfFolderClaim pdfFolder;
    QVERIFY2(pdfFolder.claim(JobTimeoutMs), "another printing test holds the PDF folder");
    const PrintRun run = printFromChartWindow(&m_workWindow, {answer(false)});

    QVERIFY(run.windowShown);
    // The colour question must not follow a refusal, so only the first of the two was asked.
    QCOMPARE(run.questions, BothQuestions.mid(0, 1));
    QCOMPARE(run.messages, QList<int>());
    // With a timeout of 0 this asks about the present moment instead of waiting for a job to
    // finish, which would hide that one was sent.
    QVERIFY2(m_server->waitUntilNoJobsPending(0), "a job was sent");
    QCOMPARE(pdfFolder.written(), QStringList());
}

void TestPrintChartCups::unusablePrinterShowsTheReportMessage() {
    // The queue still exists but is stopped. It is not started again, so the tests after this one
    // cannot print to it.
    QVERIFY2(m_server->stopQueue(Queue), qPrintable(m_server->error()));
    fillMortgageComparisons();
    const PrintRun run = printFromChartWindow(&m_workWindow, {answer(true), answer(true)});

    QVERIFY(run.windowShown);  // and closed by its Exit button after the message: it carried on
    QCOMPARE(run.questions, BothQuestions);
    // Message 40 comes after both questions have been answered, not in place of them.
    QCOMPARE(run.messages, QList<int>{40});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY2(m_server->waitUntilNoJobsPending(0), "a job was sent all the same");
}

void TestPrintChartCups::withoutAPrinterTheChartSavesAsPdf() {
    QVERIFY2(m_server->removeQueue(Queue), qPrintable(m_server->error()));
    fillMortgageComparisons();
    // Saved to a path of the test's own, so the shared PDF folder need not be claimed.
    const QString path = m_directory.filePath("chart.pdf");
    // Takes up the message's offer by its button; closing the message would end the matter without
    // a file.
    const DialogScript::Step takeOffer = [](QWidget* message) {
        QTest::mouseClick(control<QPushButton>(message, "AMsgOffer"), Qt::LeftButton);
    };

    // The steps are used in order: continue, no colour, accept the offer, name the file. Scripted
    // makes the message one of these steps; under Closed it would be dismissed before takeOffer
    // could reach its button.
    const PrintRun run = printFromChartWindow(
        &m_workWindow, {answer(true), answer(false), takeOffer, typeFileName(path)},
        DialogScript::Messages::Scripted);

    QVERIFY(run.windowShown);
    QCOMPARE(run.messages, QList<int>{40});
    PrintedPdf pdf;
    // Read at once, with no wait for a job, since no print queue takes part.
    QVERIFY2(pdf.read(path), qPrintable(pdf.error()));
    QCOMPARE(pdf.pageCount(), 1);
    QVERIFY2(pdf.layoutText().contains("Total interest paid"), qPrintable(pdf.layoutText()));
    PageInk ink;
    QString error;
    QVERIFY2(inkOf(path, &ink, &error), qPrintable(error));
    QVERIFY(ink.inkedShare > 0.05);
    QCOMPARE(ink.colouredShare, 0.0);  // in grey, as answered
}

QTEST_MAIN(TestPrintChartCups)
#include "tst_print_chart_cups.moc"
