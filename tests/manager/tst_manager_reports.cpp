// The Display data and Current value tabs, driven as a user would, on a small database of four
// funds: one with a record of every type, one with only a cash dividend, one bought and fully
// sold, one bought only.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "../support/chart_window.h"
#include "../support/dialog_script.h"
#include "../support/fund_fixtures.h"
#include "../support/manager_driver.h"
#include "../support/workspace_driver.h"
#include "core/number_patterns.h"
#include "funds/current_value.h"
#include "funds/fund_database.h"
#include "funds/records_display.h"
#include "funds/tqd_file.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/manager/current_value_page.h"

namespace {

constexpr int EntryTab = 2, DisplayTab = 3, CurrentValueTab = 4;

// A report as its box shows it: each line ended by a line break.
QString shown(const QStringList& lines) {
    // Joining puts a break between lines and the added one ends the last. A list that ends in ""
    // therefore ends in a blank line: {"rule", ""} becomes "rule\n\n". The fund blocks and the
    // value report rely on this for their spacing.
    return lines.join(u'\n') + u'\n';
}

// This has to stay above the headings and the fund blocks. They copy it while they are being
// initialised, and objects at namespace scope in one source file are initialised in the order they
// are written.
const QString DisplayRule = QString(90, u'_');
const QStringList DisplayHeadings = {
    "Trans-         Trade       Share      Number       Comm      Div'd       Cash         Book",
    "action          Date       Price      Shares       Fees     Shares      Div'd        Value",
    DisplayRule,
};

// The funds in name order, as the tab lists them, each with its block of the report.
const QStringList Birch = {
    "Birch Bond",
    "Bought    11/20/2020      9.5000    300.0000        .00        .00        .00     2,850.00",
    "",
    "Total:                              300.0000      .0000        .00        .00     2,850.00",
    "Average cost per share =      9.5000",
    DisplayRule,
    "",
};
// A cash dividend counts against the book value, so a fund with nothing else ends at -60.00. With
// no shares there is nothing to divide by, and the average cost is expected as .0000.
const QStringList Cedar = {
    "Cedar Income",
    "Cash Div.  3/31/2020       .0000       .0000        .00        .00      60.00       -60.00",
    "",
    "Total:                                 .0000      .0000        .00      60.00       -60.00",
    "Average cost per share =       .0000",
    DisplayRule,
    "",
};
// Fees raise the cost of a purchase and lower the proceeds of a sale: 200 x 15 + 20 = 3,020.00 and
// -(200 x 18) + 20 = -3,580.00. The remaining -560.00 on no shares is the profit made.
const QStringList Maple = {
    "Maple Tech",
    "Bought      5/6/2019     15.0000    200.0000      20.00        .00        .00     3,020.00",
    "Sold       2/14/2022     18.0000   -200.0000      20.00        .00        .00    -3,580.00",
    "",
    "Total:                                 .0000    40.0000        .00        .00      -560.00",
    "Average cost per share =       .0000",
    DisplayRule,
    "",
};
// Shares: 100 + 5 - 2 - 50 = 53. Book value: 2,025 + 15 - 40 - 1,490 = 510.00, because the share
// dividend and the unit fee change the share count but not the book value. They add up in the
// dividend shares column instead, 105 - 44 = 61.00. The average cost is 510 / 53 = 9.6226.
const QStringList Zephyr = {
    "Zephyr Growth",
    "Bought     1/15/2019     20.0000    100.0000      25.00        .00        .00     2,025.00",
    "Div/Shrs. 12/31/2019     21.0000      5.0000        .00     105.00        .00          .00",
    "Unit Fee   6/30/2020     22.0000     -2.0000        .00     -44.00        .00          .00",
    "Fee Cash    9/1/2020       .0000       .0000      15.00        .00        .00        15.00",
    "Cash Div.  3/15/2021       .0000       .0000        .00        .00      40.00       -40.00",
    "Sold        8/2/2021     30.0000    -50.0000      10.00        .00        .00    -1,490.00",
    "",
    "Total:                               53.0000    50.0000      61.00      40.00       510.00",
    "Average cost per share =      9.6226",
    DisplayRule,
    "",
};
// Sums of the four Total lines: shares 300 + 0 + 0 + 53 = 353, fees 40 + 50 = 90, cash dividends
// 60 + 40 = 100, book value 2,850 - 60 - 560 + 510 = 2,740. A changed record in the fixture
// changes its fund's block, this line and the value report together.
const QString AllFundsTotal =
    "Total all funds:                    353.0000    90.0000      61.00     100.00     2,740.00";

const QString ValueRule = QString(85, u'_');
const QStringList ValueHeadings = {
    "Fund      Number        Book     Current      Current       Gain/     Gain/      % 0f",
    "Name      Shares       Value       Price        Total       Loss$     Loss%     Total",
    ValueRule,
};
// Birch at 10.00 and Zephyr at 25.00; the other two hold no shares and need no price.
const QStringList ValueReport = {
    "Birch Bond",
    "        300.0000    2,850.00       10.00     3,000.00      150.00     5.26%    69.36%",
    "",
    "Cedar Income",
    "           .0000      -60.00         .00          .00       60.00  -100.00%      .00%",
    "",
    "Maple Tech",
    "           .0000     -560.00         .00          .00      560.00    18.54%      .00%",
    "",
    "Zephyr Growth",
    "         53.0000      510.00       25.00     1,325.00      815.00   159.80%    30.63%",
    "",
    ValueRule,
    "Tot:    353.0000    2,740.00                 4,325.00    1,585.00    57.85%   100.00%",
};

// The help texts are compared with the box as they stand, not through shown(), so they have no
// closing line break. The space at the end of the other help text is part of the comparison.
const QString DisplayHelp =
    "To show an individual fund. Double click on it.\n\nFor all funds click the Display All "
    "Funds button.";
const QString ValueHelp =
    "Type the current share price or whatif price beside each fund name then click Calculate."
    "\n\nFor DtaSampl enter 20.00 for all current price inputs. ";

void writeCapacityFile(const QString& path) {
    FundDatabase database;
    fillToCapacity(database);
    QVERIFY(bool(writeTqdFile(path, database)));
}

}  // namespace

class TestManagerReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void doubleClickListsTheFund_data();
    void doubleClickListsTheFund();
    void displayAllFundsListsEveryFund_data();
    void displayAllFundsListsEveryFund();
    void enterOnAFundListsNothing();
    void displayHelpToggles();
    void displayPrintsWhatTheBoxShows();
    void capacityFileShownWhole();

    void pricesTypedAndCalculated();
    void currentValueShowsWhatItHas_data();
    void currentValueShowsWhatItHas();
    void priceBoxKeys_data();
    void priceBoxKeys();
    void calculateRefusals_data();
    void calculateRefusals();
    void typedPricesSurvive_data();
    void typedPricesSurvive();
    void currentValueHelpAndPrint();
    void graphChartsTheGains();

private:
    template <typename T = QWidget>
    T* control(const QString& name) const {
        // Widgets are found by object name, so renaming a control in the window breaks the tests
        // that use it even though the code still compiles.
        return m_driver->control<T>(name);
    }
    QString text(const QString& reportBox) const {
        return control<QPlainTextEdit>(reportBox)->toPlainText();
    }
    // A widget must have the focus here, since focusWidget() returns null when the application has
    // none and the result is used directly.
    QString focusName() const { return QApplication::focusWidget()->objectName(); }
    // A closed message box leaves the window inactive, and keys need it active.
    void activate();
    void doubleClickFund(int row);
    // Clicks into the price box of fund row `row`, types the keys and presses Enter.
    void typePrice(int row, const QString& keys);
    // Clicks the button and notes the messages shown meanwhile.
    QList<int> click(const QString& button);
    // Clicks Print and returns what it handed to the printing step, taken while Print's message
    // shows (the test's printer is never there): empty when no printing was tried.
    QString printed(const QString& printButton, QList<int>& messages);

    // Made in init() and destroyed in cleanup(), so pointers to controls are good only within one
    // test row.
    std::unique_ptr<ManagerDriver> m_driver;
};

// Runs once, before the first window is made. The fixed locale keeps text formatted through the
// default QLocale the same on machines with other regional settings.
void TestManagerReports::initTestCase() {
    WorkspaceDriver::useTestSettings();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestManagerReports::init() {
    m_driver = std::make_unique<ManagerDriver>();
    QVERIFY(m_driver->open());
    programState().chart = ChartHandOver();
    // A copy of its own: an open database is locked, and the tests run side by side.
    const QString fixture = m_driver->path("reports_fixture.tqd");
    QVERIFY(QFile::copy(REPORTS_FIXTURE, fixture));
    QFile::setPermissions(fixture, QFile::ReadOwner | QFile::WriteOwner);
    m_driver->window()->openFile(fixture);
    QCOMPARE(fundDatabase().recordCount(), 10);
}

void TestManagerReports::cleanup() {
    m_driver.reset();
}

void TestManagerReports::activate() {
    m_driver->window()->activateWindow();
    // A failing QVERIFY returns from the function it stands in. Here that is activate(), and the
    // calling test runs on with the failure recorded.
    QVERIFY(QTest::qWaitForWindowActive(m_driver->window()));
}

// The row counts from 0 and must exist, as its item is used to find the place to click. The
// rectangle is in viewport coordinates, which is why the events go to the viewport and not to the
// list itself.
void TestManagerReports::doubleClickFund(int row) {
    auto* list = control<QListWidget>("DDispFunds");
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Old content need not be cleared first: typing after the click replaces the price in the box,
// which calculateRefusals() needs when it types 10 over a refused price. With empty keys this is
// just a click and Enter, leaving the box without a new price.
void TestManagerReports::typePrice(int row, const QString& keys) {
    auto* box = control<QLineEdit>("CVInPrice_" + QString::number(row));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

QList<int> TestManagerReports::click(const QString& button) {
    // The script has to exist before the click, because message boxes open and close while the
    // click is being handled. The window is activated afterwards so that the caller can go on
    // typing.
    DialogScript script;
    m_driver->click(button);
    activate();
    return script.messages;
}

QString TestManagerReports::printed(const QString& printButton, QList<int>& messages) {
    QString handedOver;
    DialogScript script;
    // The handler looks only at the CannotPrint message. After another one, such as NoDataToPrint,
    // the result stays empty, and the caller tells the cases apart by the messages, which replace
    // what the list held before.
    script.onMessage([&] {
        if (programState().dialogs.messageNumber == int(Message::CannotPrint)) {
            const auto& texts = programState().work.reportTexts;
            // The text in slot 2 goes first when there is one, otherwise slot 1 is taken. The line
            // breaks are changed in a copy, so the program's text stays as it was and the result
            // can be compared with the box.
            handedOver = texts[2].isEmpty() ? texts[1] : texts[2];
            handedOver.replace(LineBreak, "\n");
        }
    });
    m_driver->click(printButton);
    activate();
    messages = script.messages;
    return handedOver;
}

// The rows follow the name order of the list: 0 Birch, 1 Cedar, 2 Maple, 3 Zephyr.
void TestManagerReports::doubleClickListsTheFund_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("helpShown");
    QTest::addColumn<QStringList>("block");
    QTest::newRow("bought only") << 0 << false << Birch;
    QTest::newRow("a cash dividend only") << 1 << false << Cedar;
    QTest::newRow("fully sold") << 2 << false << Maple;
    QTest::newRow("every type, the help closed first") << 3 << true << Zephyr;
}

void TestManagerReports::doubleClickListsTheFund() {
    QFETCH(int, row);
    QFETCH(bool, helpShown);
    QFETCH(QStringList, block);
    m_driver->clickTab(DisplayTab);
    QCOMPARE(focusName(), "DDispFunds");
    if (helpShown) {
        m_driver->click("DHelp");
    }
    doubleClickFund(row);

    QCOMPARE(text("DDResults"), shown(DisplayHeadings + block));
    // The box and the stored report must agree apart from the kind of line break. replace() works
    // on the stored string itself, so a check that needs the original breaks has to come before
    // this line.
    QCOMPARE(programState().work.reportTexts[1].replace(LineBreak, "\n"), text("DDResults"));
    // In the last data row the help was open, so this label shows that listing a fund also closes
    // the help. The active fund counts from 1, one more than the list row.
    QCOMPARE(control<QPushButton>("DHelp")->text(), "&Help");
    QCOMPARE(programState().manager.activeFund, row + 1);
}

void TestManagerReports::displayAllFundsListsEveryFund_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("clicked") << false;
    QTest::newRow("Enter on the focused button") << true;
}

void TestManagerReports::displayAllFundsListsEveryFund() {
    QFETCH(bool, byEnter);
    m_driver->clickTab(DisplayTab);
    auto* list = control<QListWidget>("DDispFunds");
    // Starts away from the first row, and with the help open, so that the checks below can see the
    // button move the selection to row 0 and close the help.
    list->setCurrentRow(2);
    m_driver->click("DHelp");
    if (byEnter) {
        auto* button = control<QPushButton>("DDisplall");
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
    } else {
        m_driver->click("DDisplall");
    }

    // The headings appear once at the top and the grand total once after the last fund's block.
    QCOMPARE(text("DDResults"),
             shown(DisplayHeadings + Birch + Cedar + Maple + Zephyr + QStringList{AllFundsTotal}));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(control<QPushButton>("DHelp")->text(), "&Help");
    QCOMPARE(programState().manager.activeFund, FundDatabase::AllRecordsRow);
}

// The arrow keys select and Enter does not list: two steps down from row 0 reach row 2, which
// makes fund 3 active, while the box stays empty. Listing a fund takes the double click.
void TestManagerReports::enterOnAFundListsNothing() {
    m_driver->clickTab(DisplayTab);
    auto* list = control<QListWidget>("DDispFunds");
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);

    QVERIFY(text("DDResults").isEmpty());
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(programState().manager.activeFund, 3);
    QCOMPARE(focusName(), "DDispFunds");
}

void TestManagerReports::displayHelpToggles() {
    m_driver->clickTab(DisplayTab);
    doubleClickFund(0);
    auto* help = control<QPushButton>("DHelp");
    m_driver->click("DHelp");
    QCOMPARE(help->text(), "Close &Help");
    QCOMPARE(text("DDResults"), DisplayHelp);

    // The report the help replaced is not shown again.
    m_driver->click("DHelp");
    QCOMPARE(help->text(), "&Help");
    // The stored report is emptied along with the box, so closing the help leaves nothing behind
    // for Print either.
    QVERIFY(text("DDResults").isEmpty());
    QVERIFY(programState().work.reportTexts[1].isEmpty());

    // A visit to another tab closes it as well.
    m_driver->click("DHelp");
    m_driver->clickTab(EntryTab);
    m_driver->clickTab(DisplayTab);
    QCOMPARE(help->text(), "&Help");
    QVERIFY(text("DDResults").isEmpty());
}

void TestManagerReports::displayPrintsWhatTheBoxShows() {
    m_driver->clickTab(DisplayTab);
    QList<int> messages;
    // Nothing is listed yet, so no text reaches the printing step and the only message is that
    // there is nothing to print.
    QVERIFY(printed("DPrint", messages).isEmpty());
    QCOMPARE(messages, QList<int>{int(Message::NoDataToPrint)});

    doubleClickFund(1);
    QCOMPARE(printed("DPrint", messages), text("DDResults"));
    QCOMPARE(messages, QList<int>{int(Message::CannotPrint)});

    // While the help is open it is the help that gets printed, not the report it replaced.
    m_driver->click("DHelp");
    QCOMPARE(printed("DPrint", messages), DisplayHelp);
}

void TestManagerReports::capacityFileShownWhole() {
    const QString path = m_driver->path("Capacity.TQD");
    writeCapacityFile(path);
    m_driver->window()->openFile(path);
    m_driver->clickTab(DisplayTab);
    m_driver->click("DDisplall");

    const QString report = text("DDResults");
    // The box is compared with the report built directly from the database, so text cut off by the
    // box would show up here. The size check below makes sure the report is a long one.
    QCOMPARE(
        report,
        DisplayFundRecords(fundDatabase(), FundDatabase::AllRecordsRow).replace(LineBreak, "\n"));
    QVERIFY(programState().work.reportTexts[1].size() > 60000);
    const QStringList lines = report.split(u'\n');
    // Headings, 600 record lines, 6 more lines for each fund, the grand total and the empty end.
    QCOMPARE(lines.size(), 3 + 600 + 18 * 6 + 1 + 1);
    QCOMPARE(lines.at(3), "Capacity fund 01 growth and income");
    // 600 shares at 12.75 make 7,650.00, and 600 fees of 0.25 make 150.0000.
    QCOMPARE(lines.at(lines.size() - 2),
             "Total all funds:                    600.0000   150.0000        .00        .00"
             "     7,650.00");
    QCOMPARE(lines.filter("Average cost per share =     12.7500").size(), 18);
}

void TestManagerReports::pricesTypedAndCalculated() {
    m_driver->clickTab(CurrentValueTab);
    const QString names[] = {"Birch Bond", "Cedar Income", "Maple Tech", "Zephyr Growth", ""};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(control<QLabel>("CVFundName_" + QString::number(i))->text(), names[i]);
        // With four funds, the fifth row has an empty name and its box is disabled.
        QCOMPARE(control<QLineEdit>("CVInPrice_" + QString::number(i))->isEnabled(), i < 4);
    }
    QCOMPARE(focusName(), "CVInPrice_0");

    // Enter moves down the funds and from the last one to Calculate, which the next Enter presses.
    QTest::keyClicks(QApplication::focusWidget(), "10");
    QStringList visited;
    // The 10 is already in the first box, so the first round only presses Enter there. The 25 is
    // typed in the fourth round, when the focus has reached Zephyr, and its Enter leads to
    // Calculate.
    for (const char* keys : {"", "", "", "25"}) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << focusName();
    }
    QCOMPARE(visited, (QStringList{"CVInPrice_1", "CVInPrice_2", "CVInPrice_3", "CVCalc"}));
    // Reaching the button is not yet a calculation, so the box is still empty before the next
    // Enter.
    QVERIFY(text("CVResults").isEmpty());
    DialogScript script;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(script.messages, QList<int>());
    QCOMPARE(text("CVResults"), shown(ValueHeadings + ValueReport));
    // Calculate rewrites the boxes with four decimals and a dollar sign, but a fund without a
    // price gets a plain .0000.
    QCOMPARE(control<QLineEdit>("CVInPrice_0")->text(), "$10.0000");
    QCOMPARE(control<QLineEdit>("CVInPrice_1")->text(), ".0000");
    QCOMPARE(control<QLineEdit>("CVInPrice_3")->text(), "$25.0000");
    const MoneyTable& table = programState().manager.fundValueTable;
    // The first index of the table is the fund number from 1 and column 2 holds the price, so row
    // 4 belongs to the box named CVInPrice_3.
    QCOMPARE(table.at(1, 2), Money::fromInteger(10));
    QCOMPARE(table.at(4, 2), Money::fromInteger(25));
    QCOMPARE(programState().work.inputStore, std::vector<Money>(6));
    // Funds without shares count as chart points too.
    QCOMPARE(programState().chart.chartPointCount, 4);
}

void TestManagerReports::currentValueShowsWhatItHas_data() {
    QTest::addColumn<bool>("capacity");
    QTest::addColumn<int>("funds");
    QTest::newRow("4 funds") << false << 4;
    QTest::newRow("18 funds") << true << 18;
}

void TestManagerReports::currentValueShowsWhatItHas() {
    QFETCH(bool, capacity);
    QFETCH(int, funds);
    if (capacity) {
        const QString path = m_driver->path("Capacity.TQD");
        writeCapacityFile(path);
        m_driver->window()->openFile(path);
    }
    QCOMPARE(fundDatabase().fundCount(), funds);
    // Prices typed on an earlier visit are shown again.
    for (int fund = 1; fund <= funds; ++fund) {
        programState().manager.fundValueTable.at(fund, FundValues::Price) = Money::fromInteger(20);
    }
    m_driver->clickTab(CurrentValueTab);
    QCOMPARE(control<QLineEdit>("CVInPrice_0")->text(), "20.0000");
    // The layout that the rows shown and hidden asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    for (int i = 0; i < CurrentValueControls::FundRows; ++i) {
        const QString index = QString::number(i);
        QCOMPARE(control<QLineEdit>("CVInPrice_" + index)->isVisible(), i < funds);
        QCOMPARE(control<QLabel>("CVFundName_" + index)->isVisible(), i < funds);
    }
    // A caption over each column of prices in use.
    for (int column = 0; column < 2; ++column) {
        auto* caption = control<QLabel>("CVPriceCaption_" + QString::number(column));
        const QWidget* first = control("CVInPrice_" + QString::number(9 * column));
        QCOMPARE(caption->isVisible(), first->isVisible());
        if (caption->isVisible()) {
            QCOMPARE(caption->text(), "Current price");
            QVERIFY(caption->geometry().bottom() < first->geometry().top());
            QVERIFY(caption->geometry().left() < first->geometry().right());
            QVERIFY(caption->geometry().right() > first->geometry().left());
        }
    }

    QCOMPARE(click("CVCalc"), QList<int>());
    auto* results = control<QPlainTextEdit>("CVResults");
    // The report box takes the room below the buttons, down to the page's end.
    const QWidget* page = m_driver->control("AllFramesIM_4");
    auto onPage = [page](const QWidget* widget) {
        return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
    };
    const QWidget* lastRow = control("CVInPrice_" + QString::number(std::min(funds, 9) - 1));
    const int gap = onPage(control("CVCalc")).top() - onPage(lastRow).bottom();
    QVERIFY2(gap < 2 * lastRow->height(), qPrintable(QString::number(gap)));
    QVERIFY(page->height() - onPage(results).bottom() <
            3 * page->layout()->contentsMargins().bottom());
    // The totals line in view as the report is shown.
    QTextBlock totals = results->document()->lastBlock();
    while (totals.isValid() && totals.text().isEmpty()) {
        totals = totals.previous();
    }
    QVERIFY2(totals.text().startsWith("Tot:"), qPrintable(totals.text()));
    const QRect totalsLine = results->cursorRect(QTextCursor(totals));
    QVERIFY(results->viewport()->rect().contains(totalsLine));
    if (!capacity) {
        // The whole report, headings included, without scrolling.
        QCOMPARE(results->verticalScrollBar()->value(), 0);
    }
}

void TestManagerReports::priceBoxKeys_data() {
    QTest::addColumn<QString>("keys");  // typed after the box was left holding 20
    QTest::addColumn<bool>("deleteFirst");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<double>("price");
    // The fifth decimal is refused as it is typed, so 12.34567 gives 12.3456 and is not rounded up
    // to 12.3457. In the next row the refused characters drop out and 1 and 5 remain, making 15.
    QTest::newRow("four decimals at most") << "12.34567" << false << "$12.3456" << 12.3456;
    QTest::newRow("letters and signs refused") << "1a-,5" << false << "$15.0000" << 15.0;
    // The box is emptied but nothing is typed, so Enter brings back the 20 it held.
    QTest::newRow("Delete is no edit") << "" << true << "$20.0000" << 20.0;
    QTest::newRow("typing after Delete") << "7.5" << true << "$7.5000" << 7.5;
}

void TestManagerReports::priceBoxKeys() {
    QFETCH(QString, keys);
    QFETCH(bool, deleteFirst);
    QFETCH(QString, boxText);
    QFETCH(double, price);
    m_driver->clickTab(CurrentValueTab);
    // Both funds that hold shares need a price, otherwise Calculate would refuse and there would
    // be no report for the later keys to take away.
    typePrice(3, "20");
    typePrice(0, "10");
    m_driver->click("CVCalc");
    QVERIFY(!text("CVResults").isEmpty());

    auto* box = control<QLineEdit>("CVInPrice_3");
    QTest::mouseClick(box, Qt::LeftButton);
    if (deleteFirst) {
        // One Delete after the click has to empty the whole box, not just remove one character.
        QTest::keyClick(box, Qt::Key_Delete);
        QVERIFY(box->text().isEmpty());
        // Delete alone does not take the report away.
        QVERIFY(!text("CVResults").isEmpty());
    }
    QTest::keyClicks(box, keys);
    if (!keys.isEmpty()) {
        // The first key took the report away: it no longer matches the prices.
        QVERIFY(text("CVResults").isEmpty());
        QVERIFY(programState().work.reportTexts[1].isEmpty());
    }
    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(focusName(), "CVCalc");
    QCOMPARE(box->text(), boxText);
    // Checks the stored price as well as the text, and then that Birch's price was not touched by
    // the edit in Zephyr's box.
    QCOMPARE(programState().manager.fundValueTable.at(4, 2), Money::fromDouble(price));
    QCOMPARE(programState().manager.fundValueTable.at(1, 2), Money::fromInteger(10));
}

void TestManagerReports::calculateRefusals_data() {
    QTest::addColumn<QString>("birchPrice");
    QTest::addColumn<bool>("emptyFund");
    QTest::addColumn<int>("message");
    QTest::newRow("a fund without records") << "10" << true << int(Message::EmptyFund);
    QTest::newRow("shares held without a price") << "" << false << int(Message::MissingEntryOrZero);
    QTest::newRow("a value beyond the largest amount")
        << "9000000000000" << false << int(Message::ValueBeyondRange);
}

void TestManagerReports::calculateRefusals() {
    QFETCH(QString, birchPrice);
    QFETCH(bool, emptyFund);
    QFETCH(int, message);
    if (emptyFund) {
        // Added before the tab is opened. The name sorts ahead of Birch, so every fund moves down
        // a row: Birch is then row 1 and Zephyr row 4, which is why the rows below are counted
        // from birch.
        fundDatabase().addFund("Aspen New");
    }
    m_driver->clickTab(CurrentValueTab);
    const int birch = emptyFund ? 1 : 0;
    typePrice(birch, birchPrice);
    typePrice(birch + 3, "25");
    // The help fills the box before Calculate is clicked, so the empty box afterwards shows that a
    // refusal clears it as well.
    m_driver->click("CVHelp");
    MoneyTable& table = programState().manager.fundValueTable;
    // The price is a copy taken before the click, while the table is a reference that shows later
    // changes. Comparing the two proves that a refusal leaves the typed price in place.
    const Money keptBirchPrice = table.at(birch + 1, 2);

    QCOMPARE(click("CVCalc"), QList<int>{message});
    QVERIFY(text("CVResults").isEmpty());
    QVERIFY(programState().work.reportTexts[1].isEmpty());
    QCOMPARE(programState().manager.editMode, EditMode::None);
    QCOMPARE(table.at(birch + 1, 2), keptBirchPrice);
    QCOMPARE(table.at(birch + 4, 2), Money::fromInteger(25));
    // Graph has nothing to chart, and the program goes on: a good price calculates again.
    QCOMPARE(click("CVGraph"), QList<int>{int(Message::NoDataToGraph)});
    // The added fund still has no records, so a good price for Birch would not help in that case,
    // and its name would not fit the expected report.
    if (!emptyFund) {
        typePrice(birch, "10");
        QCOMPARE(click("CVCalc"), QList<int>());
        QCOMPARE(text("CVResults"), shown(ValueHeadings + ValueReport));
    }
}

// Prices are kept across a visit to another tab, but not after a fund was listed on the entry tab
// or the records changed. Without a price for the first fund, the 25 typed for Zephyr is dropped
// too. Kept prices come back without the dollar sign, as nothing was calculated.
void TestManagerReports::typedPricesSurvive_data() {
    QTest::addColumn<QString>("between");  // what happens between two visits to the tab
    QTest::addColumn<QString>("firstPrice");
    QTest::addColumn<QStringList>("prices");
    QTest::newRow("another tab") << "display"
                                 << "10" << QStringList{"10.0000", "25.0000"};
    QTest::newRow("a fund listed on the entry tab") << "list fund"
                                                    << "10" << QStringList{".0000", ".0000"};
    QTest::newRow("records changed since the save") << "changed"
                                                    << "10" << QStringList{".0000", ".0000"};
    QTest::newRow("no price for the first fund") << "display"
                                                 << "" << QStringList{".0000", ".0000"};
}

void TestManagerReports::typedPricesSurvive() {
    QFETCH(QString, between);
    QFETCH(QString, firstPrice);
    QFETCH(QStringList, prices);
    m_driver->clickTab(CurrentValueTab);
    typePrice(0, firstPrice);
    typePrice(3, "25");
    if (between == "display") {
        m_driver->clickTab(DisplayTab);
    } else if (between == "list fund") {
        m_driver->clickTab(EntryTab);
        auto* funds = control<QComboBox>("EFunds");
        funds->showPopup();
        QAbstractItemView* view = funds->view();
        // The popup opens and closes through the event loop, so both states are waited for. A
        // click sent before the list is visible could miss its row.
        QTRY_VERIFY(view->isVisible());
        const QRect cell = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_VERIFY(!view->isVisible());
        // The heading shows that a fund was really listed. Otherwise the prices could have been
        // lost for another reason and the row would prove nothing.
        QVERIFY(control<QPlainTextEdit>("EResults")->toPlainText().startsWith("Trans-"));
    } else {
        // The flag is set directly, so the records themselves stay the same and only the changed
        // state can cause the prices to be dropped.
        fundDatabase().setChangedFlag(1);
        m_driver->clickTab(DisplayTab);
    }
    m_driver->clickTab(CurrentValueTab);

    QCOMPARE(control<QLineEdit>("CVInPrice_0")->text(), prices[0]);
    QCOMPARE(control<QLineEdit>("CVInPrice_3")->text(), prices[1]);
    // The stored price must match the text shown, so a dropped price is zero in the table as well
    // as in the box.
    QCOMPARE(programState().manager.fundValueTable.at(4, 2),
             Money::fromDouble(ReadNumber(prices[1])));
}

void TestManagerReports::currentValueHelpAndPrint() {
    m_driver->clickTab(CurrentValueTab);
    QList<int> messages;
    QVERIFY(printed("CVPrint", messages).isEmpty());
    QCOMPARE(messages, QList<int>{int(Message::NoDataToPrint)});

    m_driver->click("CVHelp");
    QCOMPARE(text("CVResults"), ValueHelp);
    QCOMPARE(printed("CVPrint", messages), ValueHelp);
    QCOMPARE(messages, QList<int>{int(Message::CannotPrint)});

    // The help is still open here. The calculated report has to replace it in the box and also in
    // what Print hands over.
    typePrice(0, "10");
    typePrice(3, "25");
    m_driver->click("CVCalc");
    QCOMPARE(printed("CVPrint", messages), shown(ValueHeadings + ValueReport));
}

void TestManagerReports::graphChartsTheGains() {
    m_driver->clickTab(CurrentValueTab);
    QCOMPARE(click("CVGraph"), QList<int>{int(Message::NoDataToGraph)});
    typePrice(0, "10");
    typePrice(3, "25");
    m_driver->click("CVCalc");

    ShownChart chart;
    // The script step fills chart while the chart window is open during the click. If the window
    // never appeared, chart would keep its empty values, so allStepsTaken() is checked first.
    DialogScript script({readChartWindow(chart)});
    m_driver->click("CVGraph");
    QVERIFY(script.allStepsTaken());
    QCOMPARE(programState().chart.chartSource, 8);
    QCOMPARE(chart.caption, "Investment manager charts");
    QCOMPARE(chart.heading, "Gain or Loss in dollars");
    QCOMPARE(chart.categoryLabels,
             (QStringList{"Birch Bond", "Cedar Income", "Maple Tech", "Zephyr Growth"}));
    // These are the amounts of the Gain/Loss$ column in ValueReport, as a single series in name
    // order. Cedar and Maple appear with 60 and 560 although they hold no shares now.
    QCOMPARE(chart.values, (QList<QList<double>>{{150, 60, 560, 815}}));
    activate();

    // A typed key takes the report away, and with it the chart.
    auto* box = control<QLineEdit>("CVInPrice_0");
    QTest::mouseClick(box, Qt::LeftButton);
    // One key is enough, without Enter or another Calculate, for Graph to have nothing to chart.
    QTest::keyClicks(box, "1");
    QCOMPARE(click("CVGraph"), QList<int>{int(Message::NoDataToGraph)});
}

// Supplies main() with the application object the widgets need. The class is declared in a source
// file, so its generated moc code has to be included below.
QTEST_MAIN(TestManagerReports)
#include "tst_manager_reports.moc"
