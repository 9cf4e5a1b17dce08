#pragma once

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "../support/message_recorder.h"
#include "state/program_state.h"
#include "workspace/tq_invest.h"

// The calculator workspace on screen, driven as a user would: mouse clicks, keys and tabs. Every
// message box shown meanwhile is closed and its number kept.
class WorkspaceDriver {
public:
    static constexpr int InvestedGrowthTab = 2;
    static constexpr int CompoundGainTab = 4;

    // Call from initTestCase: the currency symbol setting is read from a scratch store.
    // A printer that is never there, so Print answers with message 40 instead of printing.
    static void useTestSettings() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("CUPS_SERVER", "/nonexistent/fennimar-test.sock");
    }

    // A fresh program state and a fresh workspace, active and on its opening tab.
    bool open() {
        QSettings().clear();
        programState() = ProgramState();
        m_messages = std::make_unique<MessageRecorder>();
        m_window = new TqInvest;
        m_window->show();
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window);
    }

    ~WorkspaceDriver() { delete m_window; }

    template <typename T = QWidget>
    T* control(const char* name) const {
        T* found = m_window->findChild<T*>(name);
        if (found == nullptr) {
            qFatal("no control named %s", name);
        }
        return found;
    }

    QString results() const { return control<QPlainTextEdit>("Results")->toPlainText(); }
    QList<int> messages() const { return m_messages->shown(); }
    MessageRecorder& messageRecorder() { return *m_messages; }

    void clickTab(int tab) {
        QTabBar* bar = control<QTabWidget>("SSTab1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    void click(const char* name) {
        QWidget* target = control(name);
        // An option reacts to clicks on its mark and caption only, at the left of a wide row.
        const QPoint at = qobject_cast<QRadioButton*>(target) != nullptr
                              ? QPoint(8, target->height() / 2)
                              : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        // A message box closed meanwhile leaves the window inactive, and typing needs it active.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    // Keys go where the focus is, as typed keys do.
    void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Clicks into the box, types the keys and presses Enter.
    void typeInto(const char* name, const QString& keys) {
        click(name);
        type(keys);
        press(Qt::Key_Return);
    }

    static QString focusName() {
        QWidget* focus = QApplication::focusWidget();
        // An editable list may take the focus into its edit part.
        if (qobject_cast<QComboBox*>(focus->parentWidget()) != nullptr) {
            focus = focus->parentWidget();
        }
        return focus->objectName();
    }

private:
    std::unique_ptr<MessageRecorder> m_messages;
    QPointer<TqInvest> m_window;
};
