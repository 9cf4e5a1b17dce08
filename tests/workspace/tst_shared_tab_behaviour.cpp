#include <QLineEdit>
#include <QTest>
#include <memory>

#include "../support/tab_behaviours.h"
#include "../support/workspace_driver.h"
#include "state/program_state.h"

Q_DECLARE_METATYPE(TabBehaviour)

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
    const TabBehaviour& openTab();
    QStringList boxTexts(const TabBehaviour& tab) const;

    std::unique_ptr<WorkspaceDriver> m_driver;
};

void TestSharedTabBehaviour::everyTab() {
    QTest::addColumn<TabBehaviour>("tab");
    for (const TabBehaviour& tab : tabBehaviours()) {
        QTest::newRow(qPrintable(tab.name)) << tab;
    }
}

const TabBehaviour& TestSharedTabBehaviour::openTab() {
    static TabBehaviour tab;
    tab = *static_cast<TabBehaviour*>(QTest::qData("tab", qMetaTypeId<TabBehaviour>()));
    m_driver = std::make_unique<WorkspaceDriver>();
    if (!m_driver->open()) {
        qWarning("the workspace did not become active");
    }
    m_driver->clickTab(tab.index);
    return tab;
}

QStringList TestSharedTabBehaviour::boxTexts(const TabBehaviour& tab) const {
    QStringList texts;
    for (const QString& name : tab.boxes()) {
        texts << m_driver->control<QLineEdit>(name)->text();
    }
    return texts;
}

void TestSharedTabBehaviour::enterMovesAlongTheChainToCalculate() {
    const TabBehaviour& tab = openTab();
    QCOMPARE(m_driver->enterOrderFrom(tab.enterChain.first(), tab.enterChain.size() - 1),
             tab.enterChain.mid(1));
    QVERIFY(m_driver->results().isEmpty());
    QCOMPARE(m_driver->messages(), QList<int>());
}

void TestSharedTabBehaviour::defaultsAreShownAsLeavingWouldShowThem() {
    const TabBehaviour& tab = openTab();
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
    const TabBehaviour& tab = openTab();
    const QStringList opening = boxTexts(tab);
    m_driver->typeInto(tab.boxes().first(), "7");
    m_driver->click(tab.calculate());
    QVERIFY(boxTexts(tab) != opening);

    m_driver->clickTab((tab.index + 1) % int(tabBehaviours().size()));
    m_driver->clickTab(tab.index);

    QCOMPARE(boxTexts(tab), opening);
    QVERIFY(m_driver->results().isEmpty());
    QCOMPARE(programState().chart.chartPointCount, 0);
}

void TestSharedTabBehaviour::helpThenPrintPrintsTheHelp() {
    const TabBehaviour& tab = openTab();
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
    QTest::addColumn<TabBehaviour>("tab");
    QTest::addColumn<QString>("box");
    for (const TabBehaviour& tab : tabBehaviours()) {
        for (const QString& box : tab.firstKeyEmpties) {
            QTest::addRow("%s: %s", qPrintable(tab.name), qPrintable(box)) << tab << box;
        }
    }
}

void TestSharedTabBehaviour::firstKeyEmptiesTheReport() {
    const TabBehaviour& tab = openTab();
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
