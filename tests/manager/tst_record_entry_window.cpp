#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../support/controls.h"
#include "../support/dialog_steps.h"
#include "../support/manager_driver.h"
#include "../support/scratch_home.h"
#include "core/dates.h"
#include "funds/fund_database.h"
#include "state/program_state.h"
#include "ui/manager/tq_management.h"

namespace {

// Builds a record to be put in the database without the entry row. The type keeps its default,
// which is listed as Bought. With 10 shares and no fees the book value is ten times the price, for
// example 70 for a price of 7, so the price can identify the record.
TransactionRecord bought(int fund, int price, QDate date) {
    TransactionRecord record;
    record.fundNumber = std::int16_t(fund);
    record.sharePrice = Money::fromInteger(price);
    record.shares = Money::fromInteger(10);
    record.bookValue = Money::fromInteger(10 * price);
    record.tradeDate = date;
    return record;
}

// The records in date order, not in the order they are entered. After price and shares come fees,
// the value of shares gained or given up without cash, the cash dividend and the book value.
// Dividend shares show 10 × 10 = 100 there, a unit fee 10 × -5 = -50.
const QString SixTypesListing = QStringLiteral(
    "Bought      3/5/2001     10.0000    100.0000      50.00        .00        .00     1,050.00    "
    " 1\r\n"
    "Cash Div.   4/2/2001       .0000       .0000        .00        .00     100.00      -100.00    "
    " 2\r\n"
    "Div/Shrs.   5/2/2001     10.0000     10.0000        .00     100.00        .00          .00    "
    " 3\r\n"
    "Sold        6/1/2001     10.0000    -40.0000        .00        .00        .00      -400.00    "
    " 4\r\n"
    "Fee Cash    7/1/2001       .0000       .0000      25.00        .00        .00        25.00    "
    " 5\r\n"
    "Unit Fee    8/1/2001     10.0000     -5.0000        .00     -50.00        .00          .00    "
    " 6\r\n");
// Shares: 100 + 10 - 40 - 5 = 65. Fees: 50 + 25 = 75. Share value: 100 - 50 = 50. Book value: 1050
// - 100 - 400 + 25 = 575.
const QString SixTypesTotals = QStringLiteral(
    "Total:                               65.0000      75.00      50.00     100.00       575.00");

}  // namespace

class TestRecordEntryWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void addsRecordsOfAllSixTypes();
    void entryRowFollowsType_data();
    void entryRowFollowsType();
    void refusedEntryKeepsTypedRow_data();
    void refusedEntryKeepsTypedRow();
    void unreadableDateIsReplacedByToday_data();
    void unreadableDateIsReplacedByToday();
    void listsRefuseTypedCharacters();
    void deleteKeyEmptiesEntryRow();
    void typeBeforeFundIsRefused();
    void fundDialogCancelAddsNothing();
    void limitsOfRecordsAndFunds();
    void correctedDateMovesRecord();
    void correctsSoldRecordUnchanged();
    void refusedCorrectionKeepsRecord();
    void invalidRecordNumberAbandonsCorrection_data();
    void invalidRecordNumberAbandonsCorrection();
    void deletesChosenRecord_data();
    void deletesChosenRecord();
    void deleteQuestionsTakeEnterAsNo_data();
    void deleteQuestionsTakeEnterAsNo();
    void deletesEmptyFund();
    void savedDatabaseReopensWithSameListing();

private:
    QString text(const QString& name) const;
    QWidget* box(const QString& name) const { return m_driver->control<QWidget>(name); }
    void click(const QString& name);
    void activateWindow();
    void choose(const QString& listName, const QString& item);
    void addFund(const QString& name);
    // Chooses the type, types the date and each figure in Enter order, and ends on Add Record.
    void typeEntry(const QString& type, const QString& date, const QStringList& figures);
    void addRecord(const QString& type, const QString& date, const QStringList& figures);
    // Alpha with records priced 1, 2, 3 on 1, 2 and 3 March 2001, Bond with one record between.
    void fundWithThreeRecords();
    QString listedRecords() const;

    // Declared first, so it is set up before the driver and script members and destroyed after
    // them.
    ScratchHome m_home;
    std::unique_ptr<ManagerDriver> m_driver;
    // Present for the whole of each test, behind the scripts that the tests set up themselves.
    std::unique_ptr<DialogScript> m_strays;
};

// Dates are typed and expected as month/day/year and figures with a decimal point, so the locale
// must not come from the machine.
void TestRecordEntryWindow::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestRecordEntryWindow::init() {
    // A dialog that no script expects would block the test for good: it is closed and noted.
    m_strays = std::make_unique<DialogScript>();
    // Created after the stray script, so that a dialog during opening is already covered.
    m_driver = std::make_unique<ManagerDriver>();
    QVERIFY(m_driver->open());
}

void TestRecordEntryWindow::cleanup() {
    // Both lists must be empty: any entry is a message or dialog that the test did not expect.
    QCOMPARE(m_strays->messages, QList<int>());
    QCOMPARE(m_strays->seen, QStringList());
    // The window goes before the script, which can therefore still answer a dialog that comes up
    // while closing.
    m_driver.reset();
    m_strays.reset();
}

// Reads what a control shows by finding out its kind: line edit, list, report, and otherwise a
// label. A name belonging to another kind of widget has no branch here.
QString TestRecordEntryWindow::text(const QString& name) const {
    QWidget* widget = box(name);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return line->text();
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        return list->currentText();
    }
    if (auto* report = qobject_cast<QPlainTextEdit*>(widget)) {
        return report->toPlainText();
    }
    return m_driver->control<QLabel>(name)->text();
}

// The click may have opened and closed a dialog, so the window is made active again before the
// next keys are sent.
void TestRecordEntryWindow::click(const QString& name) {
    QTest::mouseClick(box(name), Qt::LeftButton);
    activateWindow();
}

// The offscreen platform does not hand the activation back from a closed dialog or popup.
void TestRecordEntryWindow::activateWindow() {
    // Waits only when the activation was really lost, which spares the ordinary click any delay.
    if (!m_driver->window()->isActiveWindow()) {
        m_driver->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_driver->window()));
    }
}

// Picks an item through the opened list with the mouse, so the window reacts as it does to a user
// and not as to a changed index.
void TestRecordEntryWindow::choose(const QString& listName, const QString& item) {
    auto* list = m_driver->control<QComboBox>(listName);
    const int row = list->findText(item);
    // The missing item's name becomes the failure message; without this check a row of -1 would
    // lead to a click at no valid cell.
    QVERIFY2(row >= 0, qPrintable(item));
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    // The cell's rectangle is in viewport coordinates, so the click below has to go to the
    // viewport and not to the view.
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTRY_VERIFY(!view->isVisible());
    activateWindow();
}

// Types the name into the dialog that the button opens. The fund added last also becomes the
// current one, which later steps rely on.
void TestRecordEntryWindow::addFund(const QString& name) {
    DialogScript script({typeLine(name)});
    click("ECreateFund");
    QVERIFY(script.allStepsTaken());
    QCOMPARE(script.messages, QList<int>());
}

void TestRecordEntryWindow::typeEntry(const QString& type, const QString& date,
                                      const QStringList& figures) {
    choose("ETransType", type);
    click("EInDate");
    QTest::keyClicks(box("EInDate"), date);
    // Enter comes before each figure, because it is what leaves the previous box. With 10, 100 and
    // 50 for a purchase, the keys are Enter, 10, Enter, 100, Enter, 50. An empty figure passes its
    // box without typing.
    for (const QString& figure : figures) {
        // The target is whichever box has the focus, since the box after the date depends on the
        // type.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), figure);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void TestRecordEntryWindow::addRecord(const QString& type, const QString& date,
                                      const QStringList& figures) {
    typeEntry(type, date, figures);
    // Holds only if the number of figures matches the boxes of the type. A purchase without fees
    // therefore still needs an empty third figure.
    QCOMPARE(QApplication::focusWidget(), box("EAddaRec"));
    // It has no steps, so any message that the click brings up ends in its list and fails the
    // check.
    DialogScript script;
    click("EAddaRec");
    QCOMPARE(script.messages, QList<int>());
}

void TestRecordEntryWindow::fundWithThreeRecords() {
    addFund("Alpha");
    addFund("Bond");
    for (int day = 1; day <= 3; ++day) {
        // Goes past the window, which does not learn of these records until a fund is chosen.
        QVERIFY(fundDatabase().addRecord(bought(1, day, QDate(2001, 3, day))));
    }
    // Shares its date with Alpha's second record, so Alpha's third record is in slot 4. A number
    // within the fund and a slot are thus different things here.
    QVERIFY(fundDatabase().addRecord(bought(2, 7, QDate(2001, 3, 2))));
    // Adding Bond made it the current fund; choosing Alpha brings up its listing with the records
    // just stored.
    choose("EFunds", "Alpha");
}

// The record lines of the listing shown, without headings and totals.
QString TestRecordEntryWindow::listedRecords() const {
    const QString listing = programState().work.reportTexts[1];
    // The stored text ends its lines with CR LF, while the text box returns plain line feeds, so
    // one side is converted before comparing.
    if (text("EResults") != QString(listing).replace("\r\n", "\n")) {
        // Matches no expected listing, so the calling test fails and this text says why.
        return "not the listing shown";
    }
    QStringList lines = listing.split("\r\n");
    // Drops three heading lines, the rule and the totals line, five in all. A listing of six
    // records has 11 lines, of which 6 are kept from the fourth on.
    lines = lines.mid(3, lines.size() - 5);
    // Puts back the line end that split() took away, also after the last record. No records give
    // an empty string.
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

void TestRecordEntryWindow::addsRecordsOfAllSixTypes() {
    addFund("Alpha");
    QCOMPARE(text("EFunds"), "Alpha");
    QCOMPARE(text("ENumFunds"), "Funds:  1");
    addRecord("Bought", "3/5/2001", {"10", "100", "50"});
    // The count must follow the first record at once, not only when a fund is chosen again.
    QCOMPARE(text("ENumRec"), "Records:  1");
    // Entered out of date order; the listing is in date order.
    addRecord("Sold", "6/1/2001", {"10", "40", ""});
    addRecord("Unit Fee", "8/1/2001", {"10", "5"});
    addRecord("Fee Cash", "7/1/2001", {"25"});
    addRecord("Cash Dividend", "4/2/2001", {"100"});
    addRecord("Dividend Shares", "5/2/2001", {"10", "10"});

    QCOMPARE(text("ENumRec"), "Records:  6");
    QCOMPARE(fundDatabase().changedFlag(), 1);
    QCOMPARE(listedRecords(), SixTypesListing);
    // The rule of 96 underscores and the totals end the text, with no line end after them.
    QVERIFY(programState().work.reportTexts[1].endsWith("\r\n" + QString(96, u'_') + "\r\n" +
                                                        SixTypesTotals));
    // A stored record leaves the row empty and locked.
    QVERIFY(text("ETransType").isEmpty());
    QVERIFY(text("EInDate").isEmpty());
    QVERIFY(!box("EInDate")->isEnabled());
    QVERIFY(!box("EInPrice")->isEnabled());
}

void TestRecordEntryWindow::entryRowFollowsType_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("afterDate");
    // Where Enter leads from the shares box. It is empty for types without price and shares boxes,
    // and the test then stops after the date.
    QTest::addColumn<QString>("afterShares");
    QTest::newRow("bought") << "Bought" << QStringList{"EInPrice", "EInNumShrs", "EInComm"}
                            << "EInPrice"
                            << "EInComm";
    QTest::newRow("sold") << "Sold" << QStringList{"EInPrice", "EInNumShrs", "EInComm"}
                          << "EInPrice"
                          << "EInComm";
    QTest::newRow("cash dividend") << "Cash Dividend" << QStringList{"EInCashDiv"} << "EInCashDiv"
                                   << "";
    QTest::newRow("dividend shares")
        << "Dividend Shares" << QStringList{"EInPrice", "EInNumShrs"} << "EInPrice"
        << "EAddaRec";
    QTest::newRow("fee cash") << "Fee Cash" << QStringList{"EInComm"} << "EInComm"
                              << "";
    QTest::newRow("unit fee") << "Unit Fee" << QStringList{"EInPrice", "EInNumShrs"} << "EInPrice"
                              << "EAddaRec";
}

void TestRecordEntryWindow::entryRowFollowsType() {
    QFETCH(QString, type);
    QFETCH(QStringList, shown);
    QFETCH(QString, afterDate);
    QFETCH(QString, afterShares);
    addFund("Alpha");
    const QStringList valueBoxes = {"EInDate", "EInPrice", "EInNumShrs", "EInComm", "EInCashDiv"};
    // Measures against the whole window, so a box that moved together with its parent would be
    // noticed too.
    auto placeInWindow = [this](const QString& name) {
        const QWidget* shown = box(name);
        return QRect(shown->mapTo(shown->window(), QPoint(0, 0)), shown->size());
    };
    // Taken before any type is chosen, while all the boxes are in sight.
    QList<QRect> places;
    for (const QString& name : valueBoxes) {
        QVERIFY(box(name)->isVisible());
        places.append(placeInWindow(name));
    }
    // An earlier type's boxes must not stay in sight.
    choose("ETransType", type == "Cash Dividend" ? "Bought" : "Cash Dividend");
    choose("ETransType", type);
    QVERIFY(box("EInDate")->isVisible() && box("EInDate")->isEnabled());
    // The date box is missing from this loop because it is needed for every type and was checked
    // above.
    for (const char* name : {"EInPrice", "EInNumShrs", "EInComm", "EInCashDiv"}) {
        QCOMPARE(box(name)->isVisible(), shown.contains(name));
        if (shown.contains(name)) {
            QVERIFY(box(name)->isEnabled());
        }
    }
    // The boxes in sight stay under their captions, where they stood with every box shown.
    QCoreApplication::sendPostedEvents();
    for (qsizetype i = 0; i < valueBoxes.size(); ++i) {
        if (box(valueBoxes[i])->isVisible()) {
            QCOMPARE(placeInWindow(valueBoxes[i]), places[i]);
        }
    }
    click("EInDate");
    QTest::keyClick(box("EInDate"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box(afterDate));
    // Price always leads to shares; only the step after shares differs between types.
    if (!afterShares.isEmpty()) {
        QTest::keyClick(box("EInPrice"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box("EInNumShrs"));
        QTest::keyClick(box("EInNumShrs"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(afterShares));
    }
}

void TestRecordEntryWindow::refusedEntryKeepsTypedRow_data() {
    QTest::addColumn<QString>("type");  // empty: no type chosen
    QTest::addColumn<QString>("date");  // empty: the date box is never visited
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("shownPrice");

    // The price is shown as $10.0000 because the box formats its figure when it is left.
    QTest::newRow("shares left empty") << "Bought"
                                       << "3/5/2001" << QStringList{"10", ""} << 20 << "$10.0000";
    QTest::newRow("sold at no price") << "Sold"
                                      << "3/5/2001" << QStringList{"", "100"} << 20 << "";
    QTest::newRow("cash dividend of 0") << "Cash Dividend"
                                        << "3/5/2001" << QStringList{"0"} << 20 << "";
    // The fifth decimal is not taken while typing, so 1.2345 remains, not the rounded 1.2346. The
    // entry is then refused because the shares are empty.
    QTest::newRow("fifth decimal refused")
        << "Unit Fee"
        << "3/5/2001" << QStringList{"1.23456", ""} << 20 << "$1.2345";
    // Each figure fits by itself, but the product of about 1e18 does not.
    QTest::newRow("too large to store")
        << "Bought"
        << "3/5/2001" << QStringList{"999999999", "999999999"} << 3 << "$999,999,999.0000";
    QTest::newRow("no date") << "Fee Cash"
                             << "" << QStringList{} << 31 << "";
}

// A refusal must leave everything as it was: no record, no change flag, the same listing, and the
// typed row ready to be put right.
void TestRecordEntryWindow::refusedEntryKeepsTypedRow() {
    QFETCH(QString, type);
    QFETCH(QString, date);
    QFETCH(QStringList, figures);
    QFETCH(int, message);
    QFETCH(QString, shownPrice);
    addFund("Alpha");
    // typeEntry() would enter the date box, and leaving that box empty brings message 30 and puts
    // in today's date. Going straight to the fees box keeps the date empty, which is what message
    // 31 is about.
    if (date.isEmpty()) {
        choose("ETransType", type);
        click("EInComm");
        QTest::keyClicks(box("EInComm"), "25");
    } else {
        typeEntry(type, date, figures);
    }
    const QString listing = text("EResults");

    DialogScript script;
    click("EAddaRec");
    QCOMPARE(script.messages, QList<int>{message});
    QCOMPARE(fundDatabase().recordCount(), 0);
    QCOMPARE(fundDatabase().changedFlag(), 0);
    QCOMPARE(text("EResults"), listing);
    QCOMPARE(text("ETransType"), type);
    QCOMPARE(text("EInDate"), date);
    QCOMPARE(text("EInPrice"), shownPrice);
    QVERIFY(box("EInDate")->isEnabled());
}

void TestRecordEntryWindow::unreadableDateIsReplacedByToday_data() {
    QTest::addColumn<QString>("typed");
    // Every way out of the box has to settle the date first, whether by key or by a button that
    // has work of its own.
    QTest::addColumn<QString>("leaveBy");  // a key, or the button clicked next
    QTest::newRow("no such day, Enter") << "2/30/2001"
                                        << "Enter";
    QTest::newRow("empty, Enter") << ""
                                  << "Enter";
    QTest::newRow("no year, Add Record") << "3/5"
                                         << "EAddaRec";
    // The date is settled before the button's own dialog would come.
    QTest::newRow("no month, Add fund") << "2001"
                                        << "ECreateFund";
    QTest::newRow("dots only, Delete record") << "..."
                                              << "EDelRec";
}

void TestRecordEntryWindow::unreadableDateIsReplacedByToday() {
    QFETCH(QString, typed);
    QFETCH(QString, leaveBy);
    addFund("Alpha");
    choose("ETransType", "Cash Dividend");
    click("EInDate");
    QTest::keyClicks(box("EInDate"), typed);
    // Set up before the date box is left, because leaving it is what brings the message.
    DialogScript script;
    if (leaveBy == "Enter") {
        QTest::keyClick(box("EInDate"), Qt::Key_Return);
    } else {
        click(leaveBy);
    }
    // Waits, because the message need not have come by the time the key or click returns.
    QTRY_COMPARE(script.messages, QList<int>{30});
    // No other dialog was seen, so the button that was clicked did not go on to ask for a fund
    // name or a record number.
    QCOMPARE(script.seen, QStringList());
    QCOMPARE(text("EInDate"), FormatPattern(QDate::currentDate(), "Short Date"));
    activateWindow();
    QCOMPARE(QApplication::focusWidget(), box("EInDate"));
    QCOMPARE(fundDatabase().recordCount(), 0);
    QCOMPARE(fundDatabase().fundCount(), 1);
    // Gives a second message time to arrive; the check after it makes sure that the same date is
    // complained about once only.
    QTest::qWait(20);
    QCOMPARE(script.messages, QList<int>{30});
}

void TestRecordEntryWindow::listsRefuseTypedCharacters() {
    addFund("Alpha");
    addFund("Bond");
    choose("ETransType", "Bought");
    auto* funds = m_driver->control<QComboBox>("EFunds");
    funds->setFocus();
    QTest::keyClicks(funds, "xy");
    QTest::keyClick(funds, Qt::Key_Delete);
    // Bond was added last and is therefore the current fund; neither the letters nor Delete may
    // change that.
    QCOMPARE(text("EFunds"), "Bond");
    QTest::keyClick(funds, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("ETransType"));
    QTest::keyClicks(box("ETransType"), "Sold");
    QCOMPARE(text("ETransType"), "Bought");
    // A paste would show a type other than the one the entry row was set up for.
    for (const char* list : {"ETransType", "EFunds"}) {
        box(list)->setFocus();
        // Goes through all the key combinations that the platform uses for pasting, since blocking
        // one would leave the others open.
        for (const QKeySequence& paste : QKeySequence::keyBindings(QKeySequence::Paste)) {
            // "Sold" is a real item of the type list, so a paste that got through would look like
            // a proper choice.
            QGuiApplication::clipboard()->setText("Sold");
            QTest::keySequence(box(list), paste);
        }
    }
    QCOMPARE(text("ETransType"), "Bought");
    QCOMPARE(text("EFunds"), "Bond");
    box("ETransType")->setFocus();
    QTest::keyClick(box("ETransType"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("EInDate"));
    // The letters are dropped as they are typed, and digits and slashes stay, leaving 3/5/2001.
    QTest::keyClicks(box("EInDate"), "3/5a/2001x");
    // AltGr arrives as Control with Alt and types its character like any other key.
    QTest::keyClick(box("EInDate"), Qt::Key_BraceLeft, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(text("EInDate"), "3/5/2001");
}

void TestRecordEntryWindow::deleteKeyEmptiesEntryRow() {
    addFund("Alpha");
    typeEntry("Cash Dividend", "3/5/2001", {"100"});
    QTest::mouseClick(box("ETransType"), Qt::LeftButton);
    // Sent to whatever holds the focus after the click, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QVERIFY(text("ETransType").isEmpty());
    // With no type chosen, all five boxes are in sight again, empty and locked, as they are after
    // opening.
    for (const char* name : {"EInDate", "EInPrice", "EInNumShrs", "EInComm", "EInCashDiv"}) {
        QVERIFY(text(name).isEmpty());
        QVERIFY(!box(name)->isEnabled());
        QVERIFY(box(name)->isVisible());
    }
    DialogScript script;
    click("EAddaRec");
    // Message 51 shows that the type itself is gone and not just its text.
    QCOMPARE(script.messages, QList<int>{51});
    QCOMPARE(fundDatabase().recordCount(), 0);
}

void TestRecordEntryWindow::typeBeforeFundIsRefused() {
    addFund("Alpha");
    // The tab change of Display data (no records there) refreshes the entry page: no fund listed.
    DialogScript script;
    // The tab is clicked on its bar, so the window handles the change as it does for a user.
    QTabBar* bar = m_driver->control<QTabWidget>("SSTab2")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(3).center());
    QTRY_COMPARE(script.messages, QList<int>{15});
    choose("ETransType", "Bought");
    // The earlier 15 stays in the list and 16 is added for the refused type. The extra parentheses
    // keep the comma inside the braces from splitting the macro's arguments.
    QTRY_COMPARE(script.messages, (QList<int>{15, 16}));
    QVERIFY(text("ETransType").isEmpty());
    // If the fund list passes its focus on to another widget, that widget is the one reported as
    // focused.
    QCOMPARE(QApplication::focusWidget(),
             box("EFunds")->focusProxy() ? box("EFunds")->focusProxy() : box("EFunds"));
    QVERIFY(!box("EInDate")->isEnabled());
}

void TestRecordEntryWindow::fundDialogCancelAddsNothing() {
    QString prompt, acceptCaption;
    // One step does everything: it reads the captions, types a name and then presses the button
    // that declines. The strings are declared before the script, so they outlive the references
    // that it holds.
    DialogScript script({[&](QWidget* dialog) {
        prompt = control<QLabel>(dialog, "FName")->text();
        acceptCaption = control<QPushButton>(dialog, "Acept")->text();
        QTest::keyClicks(control<QLineEdit>(dialog, "InFName"), "Alpha");
        QTest::mouseClick(control<QPushButton>(dialog, "NAcept"), Qt::LeftButton);
    }});
    click("ECreateFund");
    QCOMPARE(script.seen, QStringList{"PrinterHeaderInput"});
    // The run of spaces belongs to the prompt and has to match exactly.
    QCOMPARE(prompt, " Type in the name of the fund or               company.");
    QCOMPARE(acceptCaption, "&Add Fund Name");
    QCOMPARE(fundDatabase().fundCount(), 0);
    QCOMPARE(m_driver->control<QComboBox>("EFunds")->count(), 0);
}

void TestRecordEntryWindow::limitsOfRecordsAndFunds() {
    addFund("Alpha");
    // Fills the database up to its limit without the window, so choosing the fund afterwards is
    // what brings its listing up to date.
    for (int i = 0; i < FundDatabase::MaxRecords; ++i) {
        QVERIFY(fundDatabase().addRecord(bought(1, 1, QDate(2001, 3, 5))));
    }
    choose("EFunds", "Alpha");
    typeEntry("Bought", "3/6/2001", {"10", "100", ""});
    DialogScript refused;
    click("EAddaRec");
    QCOMPARE(refused.messages, QList<int>{35});
    QCOMPARE(fundDatabase().recordCount(), 600);
    // Unlike a refusal over date or figures, the one for a full database empties the row.
    QVERIFY(text("ETransType").isEmpty());
    QVERIFY(text("EInPrice").isEmpty());

    // A correction stores no new record, so the limit does not stop it.
    DialogScript correction({typeRecordNumber("600")});
    click("ECorrectRec");
    click("EInDate");
    // Selects the old date, so that the typed one replaces it.
    QTest::keyClick(box("EInDate"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box("EInDate"), "3/7/2001");
    click("EAddaRec");
    QCOMPARE(correction.messages, QList<int>());
    QCOMPARE(correction.seen, QStringList{"FundCurValInput"});
    QCOMPARE(fundDatabase().recordCount(), 600);
    QCOMPARE(fundDatabase().record(600).tradeDate, QDate(2001, 3, 7));

    // Starts at 2 because Alpha is already there: 1 + 17 = 18 funds.
    for (int k = 2; k <= FundDatabase::MaxFunds; ++k) {
        addFund(QStringLiteral("Fund %1").arg(k));
    }
    QCOMPARE(text("ENumFunds"), "Funds:  18");
    DialogScript nineteenth({typeLine("Fund 19")});
    click("ECreateFund");
    // The dialog still opens and takes a name; the limit is reported as message 36, and the list
    // keeps 18 entries.
    QCOMPARE(nineteenth.messages, QList<int>{36});
    QCOMPARE(fundDatabase().fundCount(), 18);
    QCOMPARE(m_driver->control<QComboBox>("EFunds")->count(), 18);
}

void TestRecordEntryWindow::correctedDateMovesRecord() {
    fundWithThreeRecords();
    DialogScript script({typeRecordNumber("2")});
    click("ECorrectRec");
    QCOMPARE(script.seen, QStringList{"FundCurValInput"});
    QCOMPARE(text("ETransType"), "Bought");
    // The type stays fixed during a correction; only date and figures can be edited.
    QVERIFY(!box("ETransType")->isEnabled());
    QCOMPARE(text("EInDate"), "3/2/2001");
    QCOMPARE(text("EInPrice"), "$2.0000");
    QCOMPARE(text("EInNumShrs"), "10.0000");
    // Fees of 0 are shown as an empty box, not as a zero amount.
    QVERIFY(text("EInComm").isEmpty());
    QVERIFY(!box("EInCashDiv")->isVisible());

    click("EInDate");
    QTest::keyClick(box("EInDate"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box("EInDate"), "2/1/2001");
    click("EAddaRec");
    QCOMPARE(script.messages, QList<int>());
    // The corrected record has become number 1, and the one dated 1 March has moved to number 2.
    // Bond's record does not appear.
    QCOMPARE(listedRecords(),
             "Bought      2/1/2001      2.0000     10.0000        .00        .00        .00        "
             "20.00     1\r\n"
             "Bought      3/1/2001      1.0000     10.0000        .00        .00        .00        "
             "10.00     2\r\n"
             "Bought      3/3/2001      3.0000     10.0000        .00        .00        .00        "
             "30.00     3\r\n");
    // Three records of Alpha and one of Bond: the correction neither added nor lost any.
    QCOMPARE(fundDatabase().recordCount(), 4);
    QCOMPARE(fundDatabase().changedFlag(), 1);
    QVERIFY(box("ETransType")->isEnabled());
    // The mode has to end with the correction, or the next Add Record would be taken for another
    // one.
    QCOMPARE(programState().manager.editMode, EditMode::None);
}

void TestRecordEntryWindow::correctsSoldRecordUnchanged() {
    addFund("Alpha");
    addRecord("Sold", "3/5/2001", {"10", "100", "50"});
    const TransactionRecord before = fundDatabase().record(1);
    fundDatabase().setChangedFlag(0);

    DialogScript script({typeRecordNumber("1")});
    click("ECorrectRec");
    // Stored as -100 but shown without the sign, which is put back when the row is stored.
    QCOMPARE(text("EInNumShrs"), "100.0000");
    QCOMPARE(text("EInComm"), "$50.0000");
    click("EAddaRec");
    QCOMPARE(script.messages, QList<int>());
    QCOMPARE(fundDatabase().recordCount(), 1);
    QCOMPARE(fundDatabase().record(1), before);
    QCOMPARE(fundDatabase().record(1).shares, Money::fromInteger(-100));
    // 10 × -100 + 50 = -950, the same as before the round trip through the boxes.
    QCOMPARE(fundDatabase().record(1).bookValue, Money::fromInteger(-950));
}

void TestRecordEntryWindow::refusedCorrectionKeepsRecord() {
    addFund("Alpha");
    addRecord("Sold", "3/5/2001", {"10", "100", "50"});
    const TransactionRecord before = fundDatabase().record(1);
    fundDatabase().setChangedFlag(0);

    DialogScript script({typeRecordNumber("1")});
    click("ECorrectRec");
    click("EInNumShrs");
    QTest::keyClicks(box("EInNumShrs"), "0");  // the first key replaces the figure
    click("EAddaRec");
    // A sale of 0 shares does not fit the type; a correction reports this with 29, where a new
    // entry gives 20.
    QCOMPARE(script.messages, QList<int>{29});
    QCOMPARE(fundDatabase().record(1), before);
    QCOMPARE(fundDatabase().changedFlag(), 0);
    // The correction is abandoned: the row is emptied and the type can be chosen again.
    QCOMPARE(programState().manager.editMode, EditMode::None);
    QVERIFY(text("EInNumShrs").isEmpty());
    QVERIFY(box("ETransType")->isEnabled());
    // Dated after the sale, so the sale stays in slot 1 for the final comparison.
    addRecord("Bought", "3/9/2001", {"5", "1", ""});
    QCOMPARE(fundDatabase().recordCount(), 2);
    QCOMPARE(fundDatabase().record(1), before);
}

void TestRecordEntryWindow::invalidRecordNumberAbandonsCorrection_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    // Alpha has three records but the database has four, so a check against the whole count would
    // wrongly accept this number.
    QTest::newRow("beyond the fund") << "4";
}

void TestRecordEntryWindow::invalidRecordNumberAbandonsCorrection() {
    QFETCH(QString, typed);
    fundWithThreeRecords();
    DialogScript script({typeRecordNumber(typed)});
    click("ECorrectRec");
    QCOMPARE(script.messages, QList<int>{17});
    QCOMPARE(programState().manager.editMode, EditMode::None);
    QVERIFY(text("EInDate").isEmpty());
    // The next Add Record adds a new record.
    addRecord("Bought", "3/9/2001", {"5", "1", ""});
    // The four records from the setup and the new one. Had the correction still been pending, the
    // count would have stayed at 4.
    QCOMPARE(fundDatabase().recordCount(), 5);
}

void TestRecordEntryWindow::deletesChosenRecord_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("remaining");  // prices of Alpha's records afterwards

    QTest::newRow("second, yes") << "2" << true
                                 << "Are you sure you wish to delete record number: 2"
                                 << "1 3";
    // Rounded to the even neighbour, and the question names the rounded number 2, not what was
    // typed.
    QTest::newRow("half to even") << "2.5" << true
                                  << "Are you sure you wish to delete record number: 2"
                                  << "1 3";
    // Declined: all three records must remain and the changed flag must stay 0.
    QTest::newRow("first, no") << "1" << false << "Are you sure you wish to delete record number: 1"
                               << "1 2 3";
}

void TestRecordEntryWindow::deletesChosenRecord() {
    QFETCH(QString, typed);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, remaining);
    fundWithThreeRecords();
    // Far ahead of every other record; it must survive the deletion of another.
    QVERIFY(fundDatabase().addRecord(bought(2, 9, QDate(2101, 1, 1))));
    fundDatabase().setChangedFlag(0);

    // The steps are taken in this order: first the record number, then the answer to the question.
    DialogScript script({typeRecordNumber(typed), answer(yes)});
    click("EDelRec");
    QCOMPARE(script.seen, (QStringList{"FundCurValInput", "AllYesNo"}));
    QCOMPARE(script.questions, QStringList{question});
    QStringList prices;
    // Collects Alpha's prices by number within the fund. Each price stands for one record, so the
    // joined text tells which ones are left.
    for (int n = 1; n <= fundDatabase().fundRecordCount(1); ++n) {
        prices << QString::number(
            fundDatabase().record(fundDatabase().slotOfFundRecord(1, n)).sharePrice.toDouble());
    }
    QCOMPARE(prices.join(' '), remaining);
    QCOMPARE(fundDatabase().fundRecordCount(2), 2);
    QCOMPARE(fundDatabase().changedFlag(), yes ? 1 : 0);
    if (yes) {
        // Five records before, three of Alpha and two of Bond, so four are left.
        QCOMPARE(text("ENumRec"), "Records:  4");
        QStringList numbers;
        for (const QString& line : listedRecords().split("\r\n", Qt::SkipEmptyParts)) {
            // The record number is right-aligned in the last six characters of a line.
            numbers << line.right(6).trimmed();
        }
        // After the second record has gone, the former third one is listed as number 2.
        QCOMPARE(numbers, (QStringList{"1", "2"}));
    }
    // The typed number must not linger for the next dialog, whichever answer was given.
    QVERIFY(programState().dialogs.recordNumberText.isEmpty());
}

void TestRecordEntryWindow::deleteQuestionsTakeEnterAsNo_data() {
    QTest::addColumn<bool>("emptyFund");
    QTest::newRow("delete record") << false;
    QTest::newRow("delete fund") << true;
}

void TestRecordEntryWindow::deleteQuestionsTakeEnterAsNo() {
    QFETCH(bool, emptyFund);
    fundWithThreeRecords();
    if (emptyFund) {
        addFund("Cash");
        choose("EFunds", "Cash");
    }
    fundDatabase().setChangedFlag(0);
    const int funds = fundDatabase().fundCount();
    const auto pressEnter = [](QWidget* question) {
        QTest::keyClick(question->focusWidget(), Qt::Key_Return);
    };
    QList<DialogScript::Step> steps{pressEnter};
    if (!emptyFund) {
        steps.prepend(typeRecordNumber("2"));
    }
    DialogScript script(steps);
    click("EDelRec");
    QCOMPARE(script.seen.last(), "AllYesNo");
    QVERIFY(script.allStepsTaken());
    QCOMPARE(fundDatabase().recordCount(), 4);
    QCOMPARE(fundDatabase().fundCount(), funds);
    QCOMPARE(fundDatabase().changedFlag(), 0);
}

void TestRecordEntryWindow::deletesEmptyFund() {
    addFund("Alpha");
    addFund("Bond");
    addFund("Tech");
    QVERIFY(fundDatabase().addRecord(bought(3, 3, QDate(2001, 3, 3))));
    // Stored second but dated earlier, so Alpha's record is in slot 1 and Tech's in slot 2.
    QVERIFY(fundDatabase().addRecord(bought(1, 1, QDate(2001, 3, 1))));
    choose("EFunds", "Bond");

    DialogScript script({answer(true)});
    // Bond has no records, so the same button asks about the fund itself and no record number is
    // wanted.
    click("EDelRec");
    QCOMPARE(script.questions,
             QStringList{"Are you sure you wish to delete the current Fund name."});
    auto* funds = m_driver->control<QComboBox>("EFunds");
    QVERIFY(funds->currentText().isEmpty());
    QCOMPARE(funds->count(), 2);
    QCOMPARE(funds->itemText(1), "Tech");
    QCOMPARE(text("ENumFunds"), "Funds:  2");
    // Tech went from fund 3 to fund 2, and its record has to follow; otherwise it would point past
    // the last fund.
    QCOMPARE(fundDatabase().fundName(fundDatabase().record(2).fundNumber), "Tech");
    QCOMPARE(fundDatabase().fundName(fundDatabase().record(1).fundNumber), "Alpha");

    choose("EFunds", "Tech");
    QCOMPARE(listedRecords().count("\r\n"), 1);
}

void TestRecordEntryWindow::savedDatabaseReopensWithSameListing() {
    addFund("Alpha");
    addRecord("Bought", "3/5/2001", {"10", "100", "50"});
    // A fund just added is the one the next record goes to.
    addFund("Bond");
    // Goes to Bond without choosing it. By date it falls between Alpha's two records, so the saved
    // file holds the funds mixed.
    addRecord("Cash Dividend", "4/2/2001", {"25.5"});
    choose("EFunds", "Alpha");
    addRecord("Unit Fee", "8/1/2001", {"10", "5"});
    const QString alphaListing = text("EResults");

    // A database that came from no file is saved in the documents folder, where the open dialog
    // then starts too.
    const QString path = "Mine.TQD";
    QTabBar* bar = m_driver->control<QTabWidget>("SSTab2")->tabBar();
    // Clicking the second tab opens the save dialog, and this step types the file name into it.
    DialogScript save({typeFileName(path)});
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(save.seen, QStringList{"CMDialog1"});
    // Saving clears the flag, since the database and the file now agree.
    QCOMPARE(fundDatabase().changedFlag(), 0);

    // Empties the database, so that whatever appears afterwards can only have come from the file.
    fundDatabase().reset();
    DialogScript open({typeFileName(path)});
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(open.seen, QStringList{"CMDialog1"});
    QCOMPARE(open.messages, QList<int>());
    // Only the bare name was typed, so this shows which folder the save dialog started in.
    QVERIFY(QFile::exists(QDir(m_home.documents()).filePath(path)));
    QCOMPARE(text("EDbaseName"), "Database: Mine.TQD");
    QCOMPARE(text("ENumRec"), "Records:  3");
    choose("EFunds", "Alpha");
    // The whole text is compared, so headings and totals have to survive as well as the records.
    QCOMPARE(text("EResults"), alphaListing);
    choose("EFunds", "Bond");
    // The dividend of 25.5 lowers the book value to -25.50. The record is number 1 of Bond
    // although it is the second in the database.
    QCOMPARE(listedRecords(),
             "Cash Div.   4/2/2001       .0000       .0000        .00        .00      25.50       "
             "-25.50     1\r\n");
}

// Creates a full application object, which widgets need.
QTEST_MAIN(TestRecordEntryWindow)
#include "tst_record_entry_window.moc"
