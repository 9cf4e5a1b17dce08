#pragma once

#include <QLineEdit>
#include <QObject>
#include <memory>

#include "workspace_driver.h"

// The base of a calculator tab's GUI test: every test function starts on that tab of a new
// workspace, with no printer and a scratch settings store.
class CalculatorTabTest : public QObject {
    Q_OBJECT
public:
    explicit CalculatorTabTest(int tab) : m_tab(tab) {}

private Q_SLOTS:
    void initTestCase() { WorkspaceDriver::useTestSettings(); }
    void init();
    void cleanup() { m_driver.reset(); }

protected:
    QLineEdit* box(const QString& name) const { return m_driver->control<QLineEdit>(name); }
    QString results() const { return m_driver->results(); }

    std::unique_ptr<WorkspaceDriver> m_driver;

private:
    int m_tab;
};
