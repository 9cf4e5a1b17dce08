#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "funds/fund_database.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/start/tq_start.h"

namespace {

// Leaves a work window by its close box or by clicking the named exit button.
void leave(QWidget* workWindow, const QString& how) {
    // Every other text is taken as the name of a button in the window, so a misspelled "close box"
    // in a data row would be looked up as a button.
    if (how == "close box") {
        workWindow->close();
    } else {
        QTest::mouseClick(control<QPushButton>(workWindow, how), Qt::LeftButton);
    }
}

}  // namespace

class TestStartMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void buttonsTopToBottom();
    void loadResetsTheProgram();
    void opensOnCalculations();
    void accessKeysOpenWorkWindows_data();
    void accessKeysOpenWorkWindows();
    void workWindowRoundTrip_data();
    void workWindowRoundTrip();
    void goingBackToSaveKeepsTheManager();
    void exitKeyUnderMessageKeepsWindow_data();
    void exitKeyUnderMessageKeepsWindow();
    void leavingWorkWindowKeepsProgramRunning();
    void endsTheProgram_data();
    void endsTheProgram();
};

void TestStartMenu::initTestCase() {
    // QStandardPaths then answers with test locations, which keeps the user's own folders out of
    // these tests.
    QStandardPaths::setTestModeEnabled(true);
}

void TestStartMenu::buttonsTopToBottom() {
    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.windowTitle(), "Fennimar");
    QPushButton* exit = control<QPushButton>(&menu, "StartExit");
    QPushButton* manager = control<QPushButton>(&menu, "StartStockMgmt");
    QPushButton* calculations = control<QPushButton>(&menu, "StartCalc");
    QCOMPARE(exit->text(), "E&xit program");
    QCOMPARE(manager->text(), "&Investment manager");
    QCOMPARE(calculations->text(), "&Calculations");
    QVERIFY(exit->geometry().bottom() < manager->geometry().top());
    QVERIFY(manager->geometry().bottom() < calculations->geometry().top());
}

void TestStartMenu::loadResetsTheProgram() {
    // Folder and store are both set wrong beforehand, so the checks can't pass on leftovers: three
    // sevens have to become nine zeros. Constructing the menu is enough for this, as it is never
    // shown here.
    QDir::setCurrent(QDir::rootPath());
    programState().work.inputStore = std::vector<Money>(3, Money::fromInteger(7));
    TqStart menu;
    QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    const std::vector<Money>& store = programState().work.inputStore;
    QCOMPARE(store.size(), 9u);
    QVERIFY(std::all_of(store.begin(), store.end(), [](Money value) { return value.isZero(); }));
}

void TestStartMenu::opensOnCalculations() {
    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QCOMPARE(focusedControlName(), "StartCalc");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QPointer<QWidget> workspace = visibleWindow("TqInvest");
    QVERIFY(workspace);
    workspace->close();
    QTRY_VERIFY(workspace.isNull());
}

void TestStartMenu::accessKeysOpenWorkWindows_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("Alt+C: Calculations") << 'c' << "TqInvest";
    QTest::newRow("Alt+I: Investment manager") << 'i' << "TqManagement";
}

void TestStartMenu::accessKeysOpenWorkWindows() {
    QFETCH(char, key);
    QFETCH(QString, window);
    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QTest::keyClick(&menu, key, Qt::AltModifier);
    QPointer<QWidget> workWindow;
    QTRY_VERIFY((workWindow = visibleWindow(window)));
    QVERIFY(!menu.isVisible());
    workWindow->close();
    QTRY_VERIFY(workWindow.isNull());
}

void TestStartMenu::workWindowRoundTrip_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("byEnter");  // the opener focused and Enter pressed, not clicked
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    QTest::newRow("calculations, exit button") << "StartCalc" << false << "TqInvest"
                                               << "ExitProgram";
    QTest::newRow("calculations, close box") << "StartCalc" << false << "TqInvest"
                                             << "close box";
    QTest::newRow("manager, exit button") << "StartStockMgmt" << false << "TqManagement"
                                          << "EExit";
    QTest::newRow("manager, close box") << "StartStockMgmt" << false << "TqManagement"
                                        << "close box";
    QTest::newRow("calculations by Enter") << "StartCalc" << true << "TqInvest"
                                           << "ExitProgram";
    QTest::newRow("manager by Enter") << "StartStockMgmt" << true << "TqManagement"
                                      << "EExit";
}

void TestStartMenu::workWindowRoundTrip() {
    QFETCH(QString, opener);
    QFETCH(bool, byEnter);
    QFETCH(QString, window);
    QFETCH(QString, how);
    TqStart menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    QPointer<QWidget> previous;
    // The second visit shows that the menu still works after it was hidden and brought back.
    for (int visit = 1; visit <= 2; ++visit) {
        auto* button = control<QPushButton>(&menu, opener);
        if (byEnter) {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Return);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Nothing waits between the click and this lookup, so the opener has to show the work
        // window and hide the menu before its click handler returns.
        QPointer<QWidget> workWindow = visibleWindow(window);
        QVERIFY2(workWindow, qPrintable(QString("visit %1 shows no window").arg(visit)));
        QVERIFY(workWindow->isWindow());
        QVERIFY(!menu.isVisible());
        QVERIFY2(workWindow != previous, "the window of the last visit came back");

        leave(workWindow, how);
        // The deletion may come only when events are processed, hence the wait. By then the menu
        // must already be visible, which the next line checks without waiting.
        QTRY_VERIFY(workWindow.isNull());
        QVERIFY(menu.isVisible());
        previous = workWindow;
    }
}

void TestStartMenu::goingBackToSaveKeepsTheManager() {
    TqStart menu;
    menu.show();
    QTest::mouseClick(control<QPushButton>(&menu, "StartStockMgmt"), Qt::LeftButton);
    QPointer<QWidget> manager = visibleWindow("TqManagement");
    QVERIFY(manager);
    // The fund and its record give the manager something to lose, so that leaving it brings up a
    // question.
    QVERIFY(fundDatabase().addFund("Growth fund"));
    TransactionRecord bought;
    bought.fundNumber = 1;
    bought.sharePrice = Money::fromInteger(10);
    bought.shares = Money::fromInteger(5);
    bought.tradeDate = QDate(2026, 1, 2);
    QVERIFY(fundDatabase().addRecord(bought));

    // The answer is arranged before leaving, because a modal question holds up the code that
    // opened it until someone answers.
    whenModalShown([](QWidget* question) {
        QTest::mouseClick(control<QPushButton>(question, "AllYes"), Qt::LeftButton);
    });
    leave(manager, "close box");
    // Gives a deletion that was only scheduled the time to happen; without the wait the checks
    // below could pass on a window about to vanish.
    QTest::qWait(20);
    QVERIFY(manager);
    QVERIFY(manager->isVisible());
    QVERIFY(!menu.isVisible());

    // Answering no lets the window go. This round leaves by the button, so both ways out are seen
    // to ask.
    whenModalShown([](QWidget* question) {
        QTest::mouseClick(control<QPushButton>(question, "AllNo"), Qt::LeftButton);
    });
    leave(manager, "EExit");
    QTRY_VERIFY(manager.isNull());
    QVERIFY(menu.isVisible());
}

void TestStartMenu::exitKeyUnderMessageKeepsWindow_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("showsMessage");
    QTest::addColumn<int>("message");
    QTest::newRow("calculations, Graph") << "StartCalc"
                                         << "TqInvest"
                                         << "AllGraphs" << int(Message::NoDataToGraph);
    QTest::newRow("manager, Delete record") << "StartStockMgmt"
                                            << "TqManagement"
                                            << "EDelRec" << int(Message::ActiveFundNotChosen);
}

// Alt+X clicks "E&xit to menu" a moment after the key, as buttons show their press. A click that
// opens a message in that moment leaves the exit click to land while the message is on screen;
// the window must not be closed and deleted under the message and the handler that showed it.
void TestStartMenu::exitKeyUnderMessageKeepsWindow() {
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, showsMessage);
    QFETCH(int, message);
    TqStart menu;
    menu.show();
    QTest::mouseClick(control<QPushButton>(&menu, opener), Qt::LeftButton);
    QPointer<QWidget> workWindow = visibleWindow(window);
    QVERIFY(workWindow);
    // A shortcut such as Alt+X works only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(workWindow));

    DialogScript messages;
    // The message stays up for 300 ms while events go on being processed, long enough for the
    // delayed exit click to land under it.
    messages.onMessage([] { QTest::qWait(300); });
    // The order matters: the key has to come first, so that its click is still pending when the
    // next line opens the message.
    QTest::keyClick(workWindow, 'x', Qt::AltModifier);
    QTest::mouseClick(control<QPushButton>(workWindow, showsMessage), Qt::LeftButton);
    // Exactly one message proves that the exit click did not come early and close the window
    // before the button was clicked.
    QCOMPARE(messages.messages, QList<int>{message});
    QTest::qWait(20);
    QVERIFY(workWindow);
    QVERIFY(workWindow->isVisible());
    QVERIFY(!menu.isVisible());

    // The window is left as usual afterwards.
    workWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(workWindow));
    QTest::keyClick(workWindow, 'x', Qt::AltModifier);
    QTRY_VERIFY(workWindow.isNull());
    QVERIFY(menu.isVisible());
}

void TestStartMenu::leavingWorkWindowKeepsProgramRunning() {
    TqStart menu;
    menu.show();
    bool exitClicked = false;
    // Runs once exec() below has started, since quitting has an effect only on a running loop.
    QTimer::singleShot(0, &menu, [&] {
        QTest::mouseClick(control<QPushButton>(&menu, "StartCalc"), Qt::LeftButton);
        leave(visibleWindow("TqInvest"), "ExitProgram");
        // A program that ended with its last visible window would leave the loop before this.
        QTimer::singleShot(100, &menu, [&] {
            // A loop that ended too early could return 0 as well, so this flag tells the two cases
            // apart.
            exitClicked = true;
            QTest::mouseClick(control<QPushButton>(&menu, "StartExit"), Qt::LeftButton);
        });
    });
    // Ends a stuck loop with code 1, which fails the comparison below. With the menu as context
    // the timer dies with it and can't end the loop of a later test.
    QTimer::singleShot(5000, &menu, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(exitClicked);
}

void TestStartMenu::endsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit program clicked") << "click";
    QTest::newRow("Exit program by keyboard") << "space";
    QTest::newRow("Exit program by Enter") << "Enter";
    QTest::newRow("Exit program by Alt+X") << "Alt+X";
    QTest::newRow("close box") << "close box";
}

void TestStartMenu::endsTheProgram() {
    QFETCH(QString, how);
    TqStart menu;
    menu.show();
    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, &menu, [&] {
        QPushButton* exit = control<QPushButton>(&menu, "StartExit");
        if (how == "click") {
            QTest::mouseClick(exit, Qt::LeftButton);
        } else if (how == "space") {
            QTest::keyClick(exit, Qt::Key_Space);
        } else if (how == "Enter") {
            exit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(exit, Qt::Key_Return);
        } else if (how == "Alt+X") {
            // Access keys work in the active window.
            QVERIFY(QTest::qWaitForWindowActive(&menu));
            QTest::keyClick(&menu, 'x', Qt::AltModifier);
        } else {
            menu.close();
        }
    });
    QTimer::singleShot(5000, &menu, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(aboutToQuit.count(), 1);
    QVERIFY(!menu.isVisible());
}

// All tests share one QApplication, so exec() is entered afresh for each row that ends the
// program.
QTEST_MAIN(TestStartMenu)
#include "tst_start_menu.moc"
