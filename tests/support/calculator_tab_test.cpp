/*
 * Builds a new workspace before each test function, opening it before choosing the tab.
 */
#include "calculator_tab_test.h"

#include <QTest>

void CalculatorTabTest::init() {
    m_driver = std::make_unique<WorkspaceDriver>();
    QVERIFY(m_driver->open());
    m_driver->clickTab(m_tab);
}
