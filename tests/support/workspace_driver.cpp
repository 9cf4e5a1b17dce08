#include "workspace_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "state/program_state.h"
#include "ui/workspace/tq_invest.h"

void WorkspaceDriver::useTestSettings() {
    QStandardPaths::setTestModeEnabled(true);
    qputenv("CUPS_SERVER", "/nonexistent/fennimar-test.sock");
}

WorkspaceDriver::WorkspaceDriver() {
    QSettings().clear();
    programState() = ProgramState();
}

WorkspaceDriver::~WorkspaceDriver() {
    delete m_window;
}

bool WorkspaceDriver::open() {
    // Made before the window, so it is there for a message shown while the workspace opens; a
    // second open() starts with a script of its own.
    m_messages = std::make_unique<DialogScript>();
    m_window = new TqInvest;
    m_window->show();
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window);
}

QString WorkspaceDriver::results() const {
    return control<QPlainTextEdit>("Results")->toPlainText();
}

void WorkspaceDriver::clickTab(int tab) {
    QTabBar* bar = control<QTabWidget>("SSTab1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

void WorkspaceDriver::click(const QString& name) {
    QWidget* target = control(name);
    // An option reacts to clicks on its mark and caption only, at the left of a wide row.
    const QPoint at = qobject_cast<QRadioButton*>(target) != nullptr
                          ? QPoint(8, target->height() / 2)
                          : target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    // A message box closed meanwhile leaves the window inactive, and typing needs it active.
    if (m_window != nullptr && m_window->isVisible()) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
}

void WorkspaceDriver::type(const QString& keys) {
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

void WorkspaceDriver::press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

void WorkspaceDriver::typeInto(const QString& name, const QString& keys) {
    click(name);
    type(keys);
    press(Qt::Key_Return);
}

QString WorkspaceDriver::focusName() {
    return focusedControlName();
}

QStringList WorkspaceDriver::enterOrderFrom(const QString& first, int presses) {
    click(first);
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        press(Qt::Key_Return);
        // Read after the press, so `first` itself is not in the list: two presses give two names,
        // the second being where the second Enter led.
        visited << focusName();
    }
    return visited;
}

QString WorkspaceDriver::printedBy(const QString& printButton) {
    QString printed;
    m_messages->onMessage([&printed] {
        const auto& texts = programState().work.reportTexts;
        printed = texts[2].isEmpty() ? texts[1] : texts[2];
    });
    click(printButton);
    // The callback refers to the local `printed`, so it is taken out before that variable goes.
    m_messages->onMessage({});
    return printed.replace("\r\n", "\n");
}
