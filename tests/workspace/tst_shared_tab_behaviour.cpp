#include <QLineEdit>
#include <QTest>
#include <memory>

#include "../support/calculator_tabs.h"
#include "../support/workspace_driver.h"
#include "state/program_state.h"

Q_DECLARE_METATYPE(CalculatorTab)

// What every calculator tab does alike, one row per tab.
class TestSharedTabBehaviour : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { WorkspaceDriver::useTestSettings(); }
    void cleanup() { m_driver.reset(); }

    void enterMovesAlongTheChainToCalculate_data() { everyTab(); }
    void enterMovesAlongTheChainToCalculate();
    void defaultsAreShownAsLeavingWouldShowThem_data() { everyTab(); }
    void defaultsAreShownAsLeavingWouldShowThem();
    void tabChangeStartsAgainFromTheDefaults_data() { everyTab(); }
    void tabChangeStartsAgainFromTheDefaults();
    void helpThenPrintPrintsTheHelp_data() { everyTab(); }
    void helpThenPrintPrintsTheHelp();
    void firstKeyEmptiesTheReport_data();
    void firstKeyEmptiesTheReport();

private:
    static void everyTab();
    // A new workspace on the row's tab.
    const CalculatorTab& openTab();
    QStringList boxTexts(const CalculatorTab& tab) const;

    std::unique_ptr<WorkspaceDriver> m_driver;
};

void TestSharedTabBehaviour::everyTab() {
    QTest::addColumn<CalculatorTab>("tab");
    for (const CalculatorTab& tab : calculatorTabs()) {
        QTest::newRow(qPrintable(tab.name)) << tab;
    }
}

const CalculatorTab& TestSharedTabBehaviour::openTab() {
    static CalculatorTab tab;
    tab = *static_cast<CalculatorTab*>(QTest::qData("tab", qMetaTypeId<CalculatorTab>()));
    m_driver = std::make_unique<WorkspaceDriver>();
    if (!m_driver->open()) {
        qWarning("the workspace did not become active");
    }
    m_driver->clickTab(tab.index);
    return tab;
}

QStringList TestSharedTabBehaviour::boxTexts(const CalculatorTab& tab) const {
    QStringList texts;
    for (const QString& name : tab.boxes()) {
        texts << m_driver->control<QLineEdit>(name)->text();
    }
    return texts;
}

void TestSharedTabBehaviour::enterMovesAlongTheChainToCalculate() {
    const CalculatorTab& tab = openTab();
    QCOMPARE(m_driver->enterOrderFrom(tab.enterChain.first(), tab.enterChain.size() - 1),
             tab.enterChain.mid(1));
    QVERIFY(m_driver->results().isEmpty());
    QCOMPARE(m_driver->messages(), QList<int>());
}

void TestSharedTabBehaviour::defaultsAreShownAsLeavingWouldShowThem() {
    const CalculatorTab& tab = openTab();
    const QStringList opening = boxTexts(tab);
    for (const QString& name : tab.boxes()) {
        m_driver->click(name);
        m_driver->press(Qt::Key_Tab);
        QVERIFY2(boxTexts(tab) == opening, qPrintable("after leaving " + name));
    }
    QVERIFY(m_driver->results().isEmpty());
    QCOMPARE(m_driver->messages(), QList<int>());
}

void TestSharedTabBehaviour::tabChangeStartsAgainFromTheDefaults() {
    const CalculatorTab& tab = openTab();
    const QStringList opening = boxTexts(tab);
    m_driver->typeInto(tab.boxes().first(), "7");
    m_driver->click(tab.calculate());
    QVERIFY(boxTexts(tab) != opening);

    m_driver->clickTab((tab.index + 1) % int(calculatorTabs().size()));
    m_driver->clickTab(tab.index);

    QCOMPARE(boxTexts(tab), opening);
    QVERIFY(m_driver->results().isEmpty());
    QCOMPARE(programState().chart.chartPointCount, 0);
}

void TestSharedTabBehaviour::helpThenPrintPrintsTheHelp() {
    const CalculatorTab& tab = openTab();
    m_driver->click(tab.calculate());
    m_driver->click(tab.help());
    const QString help = m_driver->results();
    QVERIFY(!help.isEmpty());

    const QString printed = m_driver->printedBy(tab.print());

    QCOMPARE(printed, help);
    // The test's printer is never there.
    QCOMPARE(m_driver->messages(), QList<int>{40});
}

void TestSharedTabBehaviour::firstKeyEmptiesTheReport_data() {
    QTest::addColumn<CalculatorTab>("tab");
    QTest::addColumn<QString>("box");
    for (const CalculatorTab& tab : calculatorTabs()) {
        for (const QString& box : tab.firstKeyEmpties) {
            QTest::addRow("%s: %s", qPrintable(tab.name), qPrintable(box)) << tab << box;
        }
    }
}

void TestSharedTabBehaviour::firstKeyEmptiesTheReport() {
    const CalculatorTab& tab = openTab();
    QFETCH(QString, box);
    m_driver->click(tab.calculate());
    QVERIFY(!m_driver->results().isEmpty());
    m_driver->click(box);
    QVERIFY(!m_driver->results().isEmpty());

    m_driver->press(Qt::Key_1);

    QVERIFY(m_driver->results().isEmpty());
    QVERIFY(programState().work.reportTexts[1].isEmpty());
}

QTEST_MAIN(TestSharedTabBehaviour)
#include "tst_shared_tab_behaviour.moc"
