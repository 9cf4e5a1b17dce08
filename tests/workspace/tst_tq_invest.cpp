#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "../support/chart_window.h"
#include "../support/dialog_script.h"
#include "../support/workspace_driver.h"
#include "calc/how_to_use.h"
#include "core/number_patterns.h"
#include "state/currency_setting.h"
#include "state/program_state.h"
#include "ui/workspace/tq_invest.h"

namespace {

// These are plain int copies of the driver's tab numbers, so they can go into an int data column
// without the cast that the driver's own names get below.
constexpr int InvestedGrowthTab = WorkspaceDriver::InvestedGrowthTab;
constexpr int CompoundGainTab = WorkspaceDriver::CompoundGainTab;

// What the Results box shows for a report text: the document keeps lines, not line ends.
QString shownAs(QString report) {
    // The text was passed by value, so replacing in place leaves the caller's report as it was.
    return report.replace(LineBreak, "\n");
}

}  // namespace

class TestTqInvest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnInvestedGrowthWithDefaults();
    void resultsBoxTakesNoTyping();
    void tabCaptionsInView_data();
    void tabCaptionsInView();
    void tabChangeResets_data();
    void tabChangeResets();
    void howToUseThenPrint_data();
    void howToUseThenPrint();
    void howToUseThenCalculate();
    void helpOpensAtItsTop_data();
    void helpOpensAtItsTop();
    void printWithEmptyResultsShowsMessage1_data();
    void printWithEmptyResultsShowsMessage1();
    void clearResultsKeepsChart();
    void graphGuard_data();
    void graphGuard();
    void currencySymbolFromSetting_data();
    void currencySymbolFromSetting();
    void leaving_data();
    void leaving();
    void keyboardOrder_data();
    void keyboardOrder();
    void enterPressesWindowButton();

private:
    void open() { QVERIFY(m_driver->open()); }
    template <typename T = QWidget>
    T* control(const char* name) {
        return m_driver->control<T>(name);
    }
    void clickTab(int tab) { m_driver->clickTab(tab); }
    void click(const char* name) { m_driver->click(name); }
    // Types into the box and stays there.
    void typeInto(const char* name, const QString& keys) {
        // type() is given no box name, so the click has to come first to put the focus where the
        // keys should land.
        m_driver->click(name);
        m_driver->type(keys);
    }
    QString results() { return m_driver->results(); }

    // Filled by init() and emptied by cleanup(), so the helpers above work only inside a running
    // test.
    std::unique_ptr<WorkspaceDriver> m_driver;
};

void TestTqInvest::initTestCase() {
    // No printer can be found, so a test that gets past a print guard prints nothing real.
    WorkspaceDriver::useTestSettings();
}

// Qt Test calls this before each data row, not just once per test function, so a row does not
// inherit the previous row's driver.
void TestTqInvest::init() {
    m_driver = std::make_unique<WorkspaceDriver>();
}

void TestTqInvest::cleanup() {
    m_driver.reset();
}

void TestTqInvest::opensOnInvestedGrowthWithDefaults() {
    programState().work.inputStore[2] = Money::fromInteger(5);
    open();
    auto* tabs = control<QTabWidget>("SSTab1");
    QCOMPARE(tabs->currentIndex(), InvestedGrowthTab);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        auto* frame = control(qPrintable(QString("FrameAll_%1").arg(tab)));
        QCOMPARE(frame->isHidden(), tab != InvestedGrowthTab);
        QVERIFY(tabs->widget(tab)->isAncestorOf(frame));
    }
    QCOMPARE(programState().work.previousTab, InvestedGrowthTab);
    QCOMPARE(programState().dialogs.dialogAnchor, 1);
    QCOMPARE(control<QLineEdit>("IGInEachContrib")->text(), "    $1,000.00");
    // The first box has the focus with its text selected, for the first key to replace.
    auto* first = control<QLineEdit>("IGInBegBal");
    QCOMPARE(WorkspaceDriver::focusName(), "IGInBegBal");
    QCOMPARE(first->selectedText(), first->text());
    QCOMPARE(programState().work.inputStore[2].toDouble(), 1000.0);
    QCOMPARE(results(), QString());
}

void TestTqInvest::resultsBoxTakesNoTyping() {
    open();
    // The box needs some text first, otherwise there would be nothing for Delete to remove or
    // Ctrl+A to select.
    click("HowToUse");
    auto* box = control<QPlainTextEdit>("Results");
    const QString before = box->toPlainText();
    click("Results");
    QTest::keyClicks(box, "123");
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), before);
    // Sizes are compared because selectedText() separates lines with U+2029 where toPlainText()
    // has a newline. Each is one character, so the lengths still agree.
    QCOMPARE(box->textCursor().selectedText().size(), before.size());  // yet it can be selected
    QVERIFY(box->height() > box->width());
    // QFontInfo describes the font really in use, which may differ from the one requested.
    QVERIFY(QFontInfo(box->font()).fixedPitch());
}

void TestTqInvest::tabCaptionsInView_data() {
    QTest::addColumn<bool>("smallest");
    QTest::newRow("opening size") << false;
    QTest::newRow("smallest size") << true;
}

// Run at scale 1 and, by its own ctest entry, at scale 2 on 1920 x 1080: every caption whole,
// no scroll arrows, and the report in one place whichever tab is shown.
void TestTqInvest::tabCaptionsInView() {
    QFETCH(bool, smallest);
    open();
    QWidget* window = m_driver->window();
    if (smallest) {
        window->resize(window->minimumSize());
        QTRY_COMPARE(window->size(), window->minimumSize());
    }
    auto* tabs = control<QTabWidget>("SSTab1");
    QTabBar* bar = tabs->tabBar();
    QList<int> paneWidths;
    QList<int> reportPlaces;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        clickTab(tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect shown = bar->rect().intersected(bar->visibleRegion().boundingRect());
        for (int caption = 0; caption < bar->count(); ++caption) {
            const QRect place = bar->tabRect(caption);
            QVERIFY2(shown.contains(place), qPrintable(bar->tabText(caption)));
            QCOMPARE(bar->tabText(caption), tabs->tabText(caption));
            const int textWidth = bar->fontMetrics().horizontalAdvance(bar->tabText(caption));
            QVERIFY2(place.width() > textWidth, qPrintable(bar->tabText(caption)));
        }
        for (const QWidget* arrow : bar->findChildren<QWidget*>()) {
            QVERIFY2(!arrow->isVisible(), qPrintable(arrow->metaObject()->className()));
        }
        QVERIFY(tabs->geometry().contains(bar->geometry().translated(tabs->pos())));
        QVERIFY(window->rect().contains(tabs->geometry()));
        paneWidths << tabs->width();
        reportPlaces << control("Results")->x();
    }
    QCOMPARE(paneWidths, QList<int>(tabs->count(), paneWidths.first()));
    QCOMPARE(reportPlaces, QList<int>(tabs->count(), reportPlaces.first()));
}

void TestTqInvest::tabChangeResets_data() {
    QTest::addColumn<bool>("leaveTheBox");
    QTest::newRow("after a calculation") << true;
    // Here the typed 5 is still pending in the box when the tab is clicked, so the change of tab
    // must drop it and clear editedFlag too.
    QTest::newRow("with a figure typed, box not left") << false;
}

void TestTqInvest::tabChangeResets() {
    QFETCH(bool, leaveTheBox);
    open();
    typeInto("IGInEachContrib", "5");
    if (leaveTheBox) {
        click("IGCalculate");
        QVERIFY(!results().isEmpty());
    }

    clickTab(CompoundGainTab);
    const ProgramState& state = programState();
    QCOMPARE(results(), QString());
    QCOMPARE(state.work.reportTexts, (std::array<QString, 4>{}));
    QCOMPARE(state.work.comparisonCount, 0);
    QCOMPARE(state.work.helpShown, HelpShown::No);
    QCOMPARE(state.chart.chartPointCount, 0);
    QCOMPARE(state.chart.chartSource, 0);
    QCOMPARE(state.inputBox.editedFlag, 0);
    QCOMPARE(state.work.previousTab, CompoundGainTab);
    QVERIFY(control("FrameAll_2")->isHidden());
    QCOMPARE(control<QLineEdit>("CGInValueNow")->text(), "   $20,000.00");
    QCOMPARE(state.work.inputStore[2].toDouble(), 20000.0);

    clickTab(InvestedGrowthTab);
    QCOMPARE(control<QLineEdit>("IGInEachContrib")->text(), "    $1,000.00");
    // The first box has the focus with its text selected, for the first key to replace.
    auto* first = control<QLineEdit>("IGInBegBal");
    QCOMPARE(WorkspaceDriver::focusName(), "IGInBegBal");
    QCOMPARE(first->selectedText(), first->text());
    QCOMPARE(state.work.inputStore[2].toDouble(), 1000.0);
    QVERIFY(control("FrameAll_4")->isHidden());
}

void TestTqInvest::howToUseThenPrint_data() {
    QTest::addColumn<bool>("howToUseFirst");
    QTest::newRow("empty Results") << false;
    QTest::newRow("after How to use") << true;
}

void TestTqInvest::howToUseThenPrint() {
    QFETCH(bool, howToUseFirst);
    open();
    if (howToUseFirst) {
        click("HowToUse");
        const QString help = programState().work.reportTexts[1];
        QVERIFY(help.startsWith("        Fennimar v3.5" + LineBreak));
        QVERIFY(!help.endsWith(LineBreak));
        QCOMPARE(results(), shownAs(help));
        QCOMPARE(programState().work.helpShown, HelpShown::Yes);
    }
    // The recorder has to be in place before the click, since the message appears while the click
    // is being handled.
    DialogScript recorder;
    click("IGPrint");
    // Past the guard the printer is asked for element 1 (element 2 would win, and is empty); it
    // reports that there is no printer.
    QCOMPARE(recorder.messages.contains(1), !howToUseFirst);
    // One message appears in both rows: number 1 from the guard when Results is empty, or a
    // different one about the printer once the help text has let the click through.
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(programState().work.reportTexts[2], QString());
}

void TestTqInvest::printWithEmptyResultsShowsMessage1_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("prefix");
    // A row's values must match the column types exactly, hence the cast to int.
    QTest::newRow("Pension growth") << int(WorkspaceDriver::PensionGrowthTab) << "PG";
    QTest::newRow("Mortgage tables") << int(WorkspaceDriver::MortgageTablesTab) << "MT";
    QTest::newRow("Invested growth") << InvestedGrowthTab << "IG";
    QTest::newRow("Retired income") << int(WorkspaceDriver::RetiredIncomeTab) << "RI";
    QTest::newRow("Compound gain") << CompoundGainTab << "CG";
    QTest::newRow("Capital required") << int(WorkspaceDriver::CapitalRequiredTab) << "CR";
}

void TestTqInvest::printWithEmptyResultsShowsMessage1() {
    QFETCH(int, tab);
    QFETCH(QString, prefix);
    open();
    clickTab(tab);

    QCOMPARE(m_driver->printedBy(prefix + "Print"), "");
    QCOMPARE(m_driver->messages(), QList<int>{1});
}

void TestTqInvest::howToUseThenCalculate() {
    open();
    click("HowToUse");
    click("IGCalculate");
    QVERIFY(!results().isEmpty());
    // Help and report share element 1, so calculating must replace the help rather than add to it.
    QVERIFY(!results().contains("Fennimar v3.5"));
    QCOMPARE(results(), shownAs(programState().work.reportTexts[1]));
}

void TestTqInvest::helpOpensAtItsTop_data() {
    // Borrows the six tabs and prefixes, so a tab added there is tested here as well.
    printWithEmptyResultsShowsMessage1_data();
}

void TestTqInvest::helpOpensAtItsTop() {
    QFETCH(int, tab);
    QFETCH(QString, prefix);
    open();
    clickTab(tab);
    // A long, wide report read to its end: the help that replaces it starts at its first line
    // and its first column.
    auto* box = control<QPlainTextEdit>("Results");
    // 300 lines of 200 dashes overflow the box both ways. The check that each bar has moved off 0
    // gives the later comparison with 0 its meaning.
    box->setPlainText((QString(200, u'-') + '\n').repeated(300));
    QList<QScrollBar*> bars{box->verticalScrollBar(), box->horizontalScrollBar()};
    for (QScrollBar* bar : bars) {
        bar->setValue(bar->maximum());
        QVERIFY(bar->value() > 0);
    }
    click(qPrintable(prefix + "Help"));
    QVERIFY(!results().isEmpty());
    for (QScrollBar* bar : bars) {
        QCOMPARE(bar->value(), 0);
    }
}

void TestTqInvest::clearResultsKeepsChart() {
    open();
    clickTab(CompoundGainTab);
    click("CGCalculate");
    click("CGCalculate");
    // This must be a copy: a reference would compare the chart with itself after the clearing.
    const ChartHandOver chart = programState().chart;
    // Each calculation on this tab adds to the comparison, so two clicks give 2.
    QCOMPARE(programState().work.comparisonCount, 2);
    QVERIFY(chart.chartPointCount > 0);

    click("ClearResults");
    QCOMPARE(results(), QString());
    QCOMPARE(programState().work.reportTexts, (std::array<QString, 4>{}));
    QCOMPARE(programState().work.comparisonCount, 0);
    QCOMPARE(programState().chart.chartPointCount, chart.chartPointCount);
    QCOMPARE(programState().chart.chartSource, chart.chartSource);
}

void TestTqInvest::graphGuard_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("refused");
    QTest::newRow("nothing calculated") << QStringList() << true;
    QTest::newRow("after Calculate") << QStringList{"CGCalculate"} << false;
    // Clearing keeps the chart points, yet the graph is refused; How to use alone fills Results
    // and is refused as well. So neither a filled box nor kept points are enough by themselves.
    QTest::newRow("Calculate, then Clear results")
        << QStringList{"CGCalculate", "ClearResults"} << true;
    QTest::newRow("Calculate, then How to use") << QStringList{"CGCalculate", "HowToUse"} << false;
    QTest::newRow("How to use alone") << QStringList{"HowToUse"} << true;
    // "tab 2" is not a control name; the test turns it into a click on the Invested growth tab.
    QTest::newRow("Calculate, then another tab") << QStringList{"CGCalculate", "tab 2"} << true;
}

void TestTqInvest::graphGuard() {
    QFETCH(QStringList, clicks);
    QFETCH(bool, refused);
    open();
    clickTab(CompoundGainTab);
    for (const QString& name : clicks) {
        if (name == "tab 2") {
            clickTab(InvestedGrowthTab);
        } else {
            click(qPrintable(name));
        }
    }
    ShownChart shown;
    DialogScript recorder({readChartWindow(shown)});
    click("AllGraphs");
    // Exactly one of two things happens: message 4 and no window, or the chart window and no
    // message.
    QCOMPARE(recorder.messages, refused ? QList<int>{4} : QList<int>());
    QCOMPARE(recorder.seen, refused ? QStringList() : QStringList{"TqGraph"});
}

void TestTqInvest::currencySymbolFromSetting_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("pound") << QStringLiteral("\u00a3") << QStringLiteral("    \u00a31,000.00");
    QTest::newRow("unset") << QString() << "    $1,000.00";
}

void TestTqInvest::currencySymbolFromSetting() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // The unset row skips storing. It runs after the pound row, so it relies on that symbol being
    // gone by then; nothing in this function removes it.
    if (!stored.isEmpty()) {
        storeCurrencySymbol(stored);
    }
    // A question mark in neither expected text shows that opening the window must set the symbol
    // anew.
    programState().currencySymbol = "?";
    open();
    QCOMPARE(control<QLineEdit>("IGInEachContrib")->text(), shown);
}

void TestTqInvest::leaving_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Exit to menu") << false;
    QTest::newRow("close box") << true;
}

void TestTqInvest::leaving() {
    QFETCH(bool, byCloseBox);
    open();
    if (byCloseBox) {
        m_driver->window()->close();
    } else {
        click("ExitProgram");
    }
    // Polls while events are processed, because the window may be destroyed only after the click
    // or close() has returned.
    QTRY_VERIFY(m_driver->window() == nullptr);
}

void TestTqInvest::keyboardOrder_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("options");  // the chosen option of each group
    QTest::newRow("Pension growth")
        << int(WorkspaceDriver::PensionGrowthTab) << "PG" << QStringList();
    QTest::newRow("Mortgage tables") << int(WorkspaceDriver::MortgageTablesTab) << "MT"
                                     << QStringList{"MTPrincipalOpt", "MTIRFactor_0"};
    QTest::newRow("Invested growth")
        << InvestedGrowthTab << "IG" << QStringList{"IGResultsChoice_0"};
    QTest::newRow("Retired income")
        << int(WorkspaceDriver::RetiredIncomeTab) << "RI" << QStringList{"RIWDrawalChoice_0"};
    QTest::newRow("Compound gain") << CompoundGainTab << "CG" << QStringList();
    QTest::newRow("Capital required")
        << int(WorkspaceDriver::CapitalRequiredTab) << "CR" << QStringList{"CRCapitalChoices_0"};
}

void TestTqInvest::keyboardOrder() {
    QFETCH(int, tab);
    QFETCH(QString, prefix);
    QFETCH(QStringList, options);
    open();
    // The window already opens on Invested growth, so that row checks the focus given by opening,
    // and the others the focus given by a tab click.
    if (tab != InvestedGrowthTab) {
        clickTab(tab);
    }
    // The page starts in its first box; Enter runs through the boxes to Calculate without
    // pressing it, and the next Enter presses it.
    const QString first = WorkspaceDriver::focusName();
    // MTCompPeriod is named separately because it lacks the "In" that the other first boxes have
    // after their prefix.
    QVERIFY2(first.startsWith(prefix + "In") || first == "MTCompPeriod", qPrintable(first));
    QStringList enterOrder{first};
    // The cap of 20 names ends the loop if Enter goes in circles or gets stuck; the comparison
    // below then fails instead of the test hanging.
    while (enterOrder.size() < 20 && enterOrder.last() != prefix + "Calculate") {
        m_driver->press(Qt::Key_Return);
        enterOrder << WorkspaceDriver::focusName();
    }
    QCOMPARE(enterOrder.last(), prefix + "Calculate");
    // Still empty here, which proves that Enter only moved the focus onto Calculate. The next
    // press must fill it.
    QCOMPARE(results(), QString());
    m_driver->press(Qt::Key_Return);
    QVERIFY(!results().isEmpty());

    // Tab: the boxes in Enter order, the options, the page's buttons, the window's buttons, the
    // report and the tabs, round to the first box again.
    control(qPrintable(first))->setFocus(Qt::TabFocusReason);
    const QStringList tabOrder = tabRound();
    // Calculate is taken off the end because Tab visits the options before it. For Mortgage tables
    // the boxes are followed by MTPrincipalOpt, MTIRFactor_0 and only then MTCalculate. The last
    // name expected, qt_tabwidget_tabbar, is the one Qt gives the tab bar inside a QTabWidget.
    enterOrder.removeLast();
    const QStringList expected =
        enterOrder + options +
        QStringList{prefix + "Calculate", prefix + "Print", prefix + "Help",
                    "ExitProgram",        "HowToUse",       "AllGraphs",
                    "ClearResults",       "Results",        "qt_tabwidget_tabbar"};
    QCOMPARE(tabOrder, expected);
}

void TestTqInvest::enterPressesWindowButton() {
    open();
    // Focus is set directly, without a click, so that only the key can press the button. Return is
    // the main key and Enter the keypad one; each is tried on one button.
    control("HowToUse")->setFocus(Qt::TabFocusReason);
    m_driver->press(Qt::Key_Return);
    QCOMPARE(results(), shownAs(howToUseText()));
    control("ClearResults")->setFocus(Qt::TabFocusReason);
    m_driver->press(Qt::Key_Enter);
    QCOMPARE(results(), QString());
}

// Widgets need a QApplication, which this macro creates. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTqInvest)
#include "tst_tq_invest.moc"
