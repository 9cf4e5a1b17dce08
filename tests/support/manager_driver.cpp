#include "manager_driver.h"

#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "dialog_script.h"
#include "dialog_steps.h"
#include "funds/fund_database.h"
#include "ui/manager/tq_management.h"

ManagerDriver::ManagerDriver() : m_folder(std::make_unique<QTemporaryDir>()) {
    if (!m_folder->isValid() || !QDir::setCurrent(m_folder->path())) {
        qFatal("no scratch folder");
    }
}

ManagerDriver::~ManagerDriver() {
    delete m_window;
    fundDatabase().reset();
    fundDatabase().setChangedFlag(0);
    // Leaves the scratch folder before m_folder, destroyed after this body, removes it.
    QDir::setCurrent(QDir::tempPath());
}

bool ManagerDriver::open() {
    m_window = new TqManagement;
    m_window->show();
    return QTest::qWaitForWindowActive(m_window);
}

void ManagerDriver::close() {
    delete m_window;
}

QString ManagerDriver::folder() const {
    return m_folder->path();
}

QString ManagerDriver::path(const QString& fileName) const {
    return m_folder->filePath(fileName);
}

void ManagerDriver::clickTab(int tab) {
    QTabBar* bar = control<QTabWidget>("SSTab2")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

void ManagerDriver::click(const QString& name) {
    QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
}

void ManagerDriver::openThroughDialog(const QString& fileName) {
    DialogScript script({typeFileName(fileName)});
    clickTab(0);
    QCOMPARE(script.seen, QStringList{"CMDialog1"});
    QCOMPARE(script.messages, QList<int>());
}
