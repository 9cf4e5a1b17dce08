#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "../support/dialog_script.h"
#include "../support/manager_driver.h"
#include "../support/posted_layouts.h"
#include "../support/scratch_home.h"
#include "../support/workspace_driver.h"
#include "funds/fund_database.h"
#include "funds/tqd_file.h"
#include "state/program_state.h"
#include "ui/manager/file_directory.h"
#include "ui/manager/fund_cur_val_input.h"
#include "ui/manager/trade_import_dialog.h"
#include "ui/start/tq_start.h"
#include "ui/widgets/currency_symbol_dialog.h"
#include "ui/widgets/dialogs.h"

// Run on a 1920 x 1080 screen at a scale factor of 2 (see CMakeLists.txt): every window and
// dialog must open whole on it, title bar included, and leaves its picture in SCREENSHOTS.
class TestWindowSizes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // QTest calls each _data function first and then runs the function of the same name once for
    // every row it added.
    void workWindowFits_data();
    void workWindowFits();
    void dialogFits_data();
    void dialogFits();
    void buttonRowWidthsMatch_data();
    void buttonRowWidthsMatch();

private:
    // A member, so it is in place before initTestCase runs and lasts until the last test function
    // is done.
    ScratchHome m_home;
};

namespace {

// Pictures and checks `window` as it is on screen; an empty result is a fit.
QString misfit(QWidget* window, const QString& picture) {
    deliverPostedLayouts();
    window->grab().save(QDir(QStringLiteral(SCREENSHOTS)).filePath(picture + ".png"));
    const QSize screen = window->screen()->availableGeometry().size();
    // The offscreen platform draws no title bar; a desktop's takes about two lines of text.
    const QSize needed =
        window->frameGeometry().size() + QSize(0, 2 * window->fontMetrics().height());
    if (needed.width() <= screen.width() && needed.height() <= screen.height()) {
        return QString();
    }
    return QString("%1 needs %2x%3 on a screen of %4x%5 (pixels at scale %6)")
        .arg(picture)
        .arg(needed.width())
        .arg(needed.height())
        .arg(screen.width())
        .arg(screen.height())
        .arg(window->devicePixelRatio());
}

}  // namespace

// QTest runs this before the test functions and runs none of them if it fails, so a wrong screen
// stops the whole test rather than letting it pass for nothing.
void TestWindowSizes::initTestCase() {
    QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOTS)));
    WorkspaceDriver::useTestSettings();
    // Made for this run: a smaller screen would prove nothing.
    QCOMPARE(
        QApplication::primaryScreen()->size() * QApplication::primaryScreen()->devicePixelRatio(),
        QSize(1920, 1080));
    // Needed beside the check above, which a 1920 x 1080 screen at scale 1 would also pass.
    // Together they fix the logical screen at 960 x 540.
    QCOMPARE(QApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

// The window column chooses the branch in workWindowFits. The start menu has no use for the tab,
// and only the manager rows name a report box, because only that branch reads it.
void TestWindowSizes::workWindowFits_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("report");  // the manager page's report box
    QTest::newRow("start menu") << "TqStart" << 0 << QString();
    const char* calculators[] = {"pension growth", "mortgage tables", "invested growth",
                                 "retired income", "compound gain",   "capital required"};
    // The index is both the tab to open and the place of its name in the array, so the names must
    // stay in tab order.
    for (int tab = 0; tab < 6; ++tab) {
        QTest::addRow("calculations, %s", calculators[tab]) << "TqInvest" << tab << QString();
    }
    QTest::newRow("manager, entry") << "TqManagement" << 2 << "EResults";
    QTest::newRow("manager, display") << "TqManagement" << 3 << "DDResults";
    QTest::newRow("manager, current value") << "TqManagement" << 4 << "CVResults";
}

void TestWindowSizes::workWindowFits() {
    QFETCH(QString, window);
    QFETCH(int, tab);
    QFETCH(QString, report);
    // The row's name becomes the file name: "calculations, pension growth" gives
    // "calculations-pension_growth". The comma pair must be replaced first, since replacing spaces
    // first would leave no ", " to find.
    const QString picture = QString(QTest::currentDataTag()).replace(", ", "-").replace(' ', '_');
    if (window == "TqStart") {
        TqStart menu;
        menu.show();
        // No driver opens this window, so the test itself waits until it is on screen before
        // measuring.
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QString result = misfit(&menu, picture);
        QVERIFY2(result.isEmpty(), qPrintable(result));
    } else if (window == "TqInvest") {
        WorkspaceDriver driver;
        QVERIFY(driver.open());
        // The page is switched before misfit is called, which waits for the new layout itself.
        driver.control<QTabWidget>("SSTab1")->setCurrentIndex(tab);
        const QString result = misfit(driver.window(), picture);
        QVERIFY2(result.isEmpty(), qPrintable(result));
    } else {
        ManagerDriver driver;
        QVERIFY(driver.open());
        // A full database, so that the pages show what they can hold.
        FundDatabase& database = fundDatabase();
        // Long names in quantity make the fund lists ask for as much room as the test can provoke;
        // a nearly empty database could fit where a full one does not.
        for (int fund = 1; fund <= 18; ++fund) {
            database.addFund(QString("Fund with a long name number %1").arg(fund));
        }
        TransactionRecord record;
        // Refers to the first of the funds just added, so the funds must be there before the
        // record.
        record.fundNumber = 1;
        record.type = TransactionType::FeeCash;
        record.fees = record.bookValue = Money::fromInteger(1);
        record.tradeDate = QDate(2001, 1, 1);
        QVERIFY(database.addRecord(record));
        // Made before the page changes, so that a modal dialog opened by the change is answered
        // instead of blocking the test.
        DialogScript messages;
        driver.control<QTabWidget>("SSTab2")->setCurrentIndex(tab);
        const QString result = misfit(driver.window(), picture);
        QVERIFY2(result.isEmpty(), qPrintable(result));
        // Where the screen has room the report gets it: a box showing a handful of a report's
        // dozens of lines would leave the room unused.
        auto* box = driver.control<QPlainTextEdit>(report);
        // Whole lines only, as the division drops the rest: a viewport 155 high with lines of 15
        // counts 10 and passes, one 149 high counts 9 and fails.
        const int linesShown = box->viewport()->height() / box->fontMetrics().lineSpacing();
        QVERIFY2(linesShown >= 10, qPrintable(QString("%1 lines shown").arg(linesShown)));
        database.setChangedFlag(0);
    }
}

void TestWindowSizes::dialogFits_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("prompt");  // a one-line dialog's prompt label
    const QList<std::pair<const char*, const char*>> dialogs = {
        {"message", ""},
        {"question", ""},
        {"line", "FName"},
        {"fund name", "FName"},
        {"record number", "Label1"},
        {"currency symbol", ""},
        {"open file", ""},
        {"save file", ""},
        {"chart", ""},
        {"trade import", "ImportHelp"},
    };
    for (const auto& [dialog, prompt] : dialogs) {
        QTest::newRow(dialog) << dialog << prompt;
    }
}

void TestWindowSizes::dialogFits() {
    QFETCH(QString, dialog);
    QFETCH(QString, prompt);
    WorkspaceDriver driver;
    QVERIFY(driver.open());
    QWidget* work = driver.window();
    QString result = "the dialog did not open";
    whenModalShown([&](QWidget* shown) {
        if (QTest::qWaitForWindowExposed(shown)) {
            result = misfit(shown, QString(dialog).replace(' ', '_'));
        }
        // The prompt is as tall as its text, not stretched over room the dialog has to spare.
        if (const auto* label = shown->findChild<QLabel*>(prompt); label && result.isEmpty()) {
            const int needed = label->heightForWidth(label->width());
            if (label->height() > needed) {
                result = QString("the prompt is %1 pixels tall for text that needs %2")
                             .arg(label->height())
                             .arg(needed);
            }
        }
        shown->close();
    });
    if (dialog == "message") {
        showMessage(Message(28), work);
    } else if (dialog == "question") {
        programState().dialogs.databaseName = "A DATABASE WITH A LONG NAME.TQD";
        askQuestion(Question::GoBackAndSave, work);
    } else if (dialog == "line") {
        askLine(work);
    } else if (dialog == "fund name") {
        askLine(work, " Type in the name of the fund or               company.", "&Add Fund Name");
    } else if (dialog == "record number") {
        askRecordNumber(work);
    } else if (dialog == "currency symbol") {
        CurrencySymbolDialog(work).exec();
    } else if (dialog == "open file" || dialog == "save file") {
        programState().manager.fileDialogMode =
            dialog == "open file" ? FileDialogMode::Open : FileDialogMode::Save;
        FileDirectory(work, QDir::tempPath());
    } else if (dialog == "trade import") {
        const QString trades =
            "Trade date;Security name;Action;Quantity;Price per share;Commission;Amount\n"
            "15.01.2024;A fund with a long name to show;Buy;120;23,45;9,90;0\n"
            "28.03.2024;A fund with a long name to show;Dividend;0;0;0;54,00\n"
            "15.04.2024;Another fund;Sell;0;25,10;9,90;0\n"
            "30.06.2024;Another fund;Reinvest;12,5;10,10;0;0\n";
        TradeImportDialog(QStringLiteral("broker statement 2024.csv"), trades, fundDatabase(), work)
            .exec();
    } else {
        driver.click("IGCalculate");
        driver.click("AllGraphs");
    }
    QVERIFY2(result.isEmpty(), qPrintable(result));
}

void TestWindowSizes::buttonRowWidthsMatch_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("toggled");  // a button whose caption changes when clicked
    QTest::newRow("calculations, window buttons")
        << "TqInvest" << 0 << QStringList{"ExitProgram", "HowToUse", "AllGraphs", "ClearResults"}
        << "";
    const char* prefixes[] = {"PG", "MT", "IG", "RI", "CG", "CR"};
    // Control names are built from the tab's prefix: tab 0 gives PGCalculate, PGPrint and PGHelp.
    // The prefixes must therefore stay in tab order.
    for (int tab = 0; tab < 6; ++tab) {
        const QString prefix = prefixes[tab];
        QTest::addRow("calculations, %s", prefixes[tab])
            << "TqInvest" << tab
            << QStringList{prefix + "Calculate", prefix + "Print", prefix + "Help"} << "";
    }
    const QStringList entry{"EAddaRec", "ECorrectRec", "EDelRec", "EPrint", "EHelp", "EExit"};
    QTest::newRow("manager, entry") << "TqManagement" << 2 << entry << "";
    // The same row of buttons again, measured after a click on EHelp, so that a changed caption
    // may not alter its width alone.
    QTest::newRow("manager, entry, help shown") << "TqManagement" << 2 << entry << "EHelp";
    QTest::newRow("manager, current value")
        << "TqManagement" << 4 << QStringList{"CVCalc", "CVPrint", "CVGraph", "CVHelp", "CVExit"}
        << "";
    QTest::newRow("question") << "question" << 0 << QStringList{"AllYes", "AllNo"} << "";
    QTest::newRow("line") << "line" << 0 << QStringList{"Acept", "NAcept"} << "";
    QTest::newRow("record number")
        << "record number" << 0 << QStringList{"Accept", "NoAccept"} << "";
}

void TestWindowSizes::buttonRowWidthsMatch() {
    QFETCH(QString, window);
    QFETCH(int, tab);
    QFETCH(QStringList, buttons);
    QFETCH(QString, toggled);
    QList<int> widths;
    auto measure = [&](QWidget* shown) {
        if (!toggled.isEmpty()) {
            QTest::mouseClick(control<QPushButton>(shown, toggled), Qt::LeftButton);
            deliverPostedLayouts();
        }
        for (const QString& name : buttons) {
            widths << control<QPushButton>(shown, name)->width();
        }
    };
    if (window == "TqInvest") {
        WorkspaceDriver driver;
        QVERIFY(driver.open());
        driver.control<QTabWidget>("SSTab1")->setCurrentIndex(tab);
        deliverPostedLayouts();
        measure(driver.window());
    } else if (window == "TqManagement") {
        ManagerDriver driver;
        QVERIFY(driver.open());
        DialogScript messages;
        driver.control<QTabWidget>("SSTab2")->setCurrentIndex(tab);
        deliverPostedLayouts();
        measure(driver.window());
    } else {
        QWidget work;
        work.show();
        whenModalShown([&](QWidget* shown) {
            if (QTest::qWaitForWindowExposed(shown)) {
                measure(shown);
            }
            shown->close();
        });
        if (window == "question") {
            askQuestion(Question::ContinueWithPrintout, &work);
        } else if (window == "line") {
            askLine(&work);
        } else {
            askRecordNumber(&work);
        }
    }
    QCOMPARE(widths.size(), buttons.size());
    for (int i = 1; i < widths.size(); ++i) {
        QCOMPARE(widths[i], widths[0]);
    }
}

QTEST_MAIN(TestWindowSizes)
#include "tst_window_sizes.moc"
