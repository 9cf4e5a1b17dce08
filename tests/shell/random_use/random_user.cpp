#include "random_user.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "qt_warnings.h"
#include "random_typing.h"
#include "ui/start/tq_start.h"

namespace {

constexpr int RecentSteps = 40;
constexpr int MostLeavingSteps = 400;
// Steps in a work window, its dialogs apart, before the user leaves it for the other one.
constexpr int MostSessionSteps = 300;
// A window may be gone before the menu is back: the one left is deleted later.
constexpr int NothingInFrontMs = 3000;

// The name identifies a window in the notes, in m_visited and in m_stepsByWindow, so two unnamed
// windows of the same class count as one there.
QString nameOf(const QObject* object) {
    return object->objectName().isEmpty() ? object->metaObject()->className()
                                          : object->objectName();
}

QString quoted(QString text) {
    // Line breaks are shown as \n so that a step stays on one line of the report, and long texts
    // are cut at 120 characters.
    return "\"" + text.replace('\n', "\\n").left(120) + "\"";
}

// Exit buttons end the visit to a window; clicked as often as the rest, few visits would get far.
bool leavesWindow(QWidget* widget) {
    // The access key mark is taken out first, since "E&xit" would not match "Exit".
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    return button != nullptr && button->text().remove('&').startsWith("Exit", Qt::CaseInsensitive);
}

bool takesInput(QWidget* widget) {
    // Buttons and tab controls count even when they take no focus, since they still react to a
    // click.
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget) ||
           qobject_cast<QTabWidget*>(widget);
}

// No weight is 0, so any control can be clicked. With two ordinary buttons and an exit button the
// weights are 10, 10 and 1, and the exit button is hit once in 21 clicks.
int clickWeight(QWidget* widget) {
    if (leavesWindow(widget)) {
        return 1;
    }
    return takesInput(widget) ? 10 : 1;
}

bool isTextBox(QWidget* widget) {
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
           qobject_cast<QTextEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
           (qobject_cast<QComboBox*>(widget) && static_cast<QComboBox*>(widget)->isEditable());
}

int typingWeight(QWidget* widget) {
    if (!isTextBox(widget)) {
        // 0 keeps pickWeighted() from ever choosing the widget for typing.
        return 0;
    }
    const auto* line = qobject_cast<QLineEdit*>(widget);
    const auto* plain = qobject_cast<QPlainTextEdit*>(widget);
    const bool readOnly =
        (line != nullptr && line->isReadOnly()) || (plain != nullptr && plain->isReadOnly());
    // Read-only boxes are still typed into now and then, as a user might try.
    return readOnly ? 1 : 10;
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const Key Keys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
    {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
    {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
    {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},

    {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
    {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+S"},
    {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+T"},
    {Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+E"},
};

}  // namespace

RandomUser::RandomUser(TqStart* startMenu, const Settings& settings)
    : m_startMenu(startMenu), m_settings(settings), m_random(settings.seed) {}

void RandomUser::start() {
    m_clock.start();
    // Draws which work window comes first; startMenuStep() then alternates between the two.
    m_managerNext = m_random.bounded(2) == 1;
    scheduleTick();
}

QString RandomUser::report() const {
    QString text = QString(
                       "seed %1 (replay: FENNIMAR_RANDOM_SEED=%1 FENNIMAR_RANDOM_SECONDS=%2), "
                       "step %3; the latest steps:\n")
                       .arg(m_settings.seed)
                       .arg((m_settings.duration.count() + 999) / 1000)
                       .arg(m_stepCount);
    // The lock covers m_recent only. fail() calls this without holding it, and note() does not
    // call back while it does, so the mutex is never taken twice.
    const std::lock_guard guard(m_recentLock);
    return text + m_recent.join('\n');
}

void RandomUser::scheduleTick() {
    // A timer of 0 ms fires as soon as the event loop has handled what is waiting, and it fires in
    // a dialog's nested loop as well. Each tick queues at most one successor, so there is a single
    // chain of ticks however deep the steps nest.
    QTimer::singleShot(0, this, &RandomUser::tick);
}

void RandomUser::note(const QString& step) {
    // The step is filled in last, so a % in typed text is not taken for a place to fill.
    const QString line = QString("%1 %2").arg(m_stepCount).arg(step);
    if (m_settings.trace) {
        // Printed as the step is noted, which for clicks and keys is before the event is sent;
        // after a crash the last line names the step that led to it.
        std::fprintf(stderr, "%s\n", qPrintable(line));
    }
    const std::lock_guard guard(m_recentLock);
    m_recent << line;
    if (m_recent.size() > RecentSteps) {
        m_recent.removeFirst();
    }
}

void RandomUser::fail(const QString& why) {
    // Only the first failure is kept, with the steps that led to it; later ones may just follow
    // from it. The run does not stop here but goes over to closing the windows.
    if (m_failure.isEmpty()) {
        m_failure = why + "\n" + report();
    }
    m_phase = Phase::Leaving;
}

void RandomUser::tick() {
    if (m_phase == Phase::Finished) {
        return;
    }
    Q_EMIT stepStarted();
    if (m_sinceTick.isValid()) {
        // The time between two ticks grows when a handler keeps the event loop from running, so
        // the longest one shows the longest time the program did not respond.
        m_longestWait = std::max(m_longestWait, std::chrono::milliseconds(m_sinceTick.elapsed()));
    }
    m_sinceTick.start();
    // What has come in since the last tick belongs to the steps before this one, so it is reported
    // before a new step is noted.
    for (const QString& warning : QtWarnings::taken()) {
        fail("Qt warning: " + warning);
    }
    QWidget* front = frontWindow();
    if (front != nullptr && mustWait(front)) {
        scheduleTick();
        return;
    }
    // No step is underway, so no handler that a step called is still on the stack. Only then must
    // the windows be in order; in the middle of a step a window change may be half done.
    if (m_busy.isEmpty()) {
        checkWindows();
        front = frontWindow();
        // The run ends here only when the menu is in front and no step is underway.
        if (m_phase == Phase::Leaving && front == m_startMenu) {
            m_phase = Phase::Finished;
            Q_EMIT finished();
            return;
        }
    }
    if (front == nullptr) {
        // The gap between closing one window and showing the next is allowed; only one that lasts
        // longer than NothingInFrontMs is a failure.
        if (!m_nothingInFront.isValid()) {
            m_nothingInFront.start();
        } else if (m_nothingInFront.hasExpired(NothingInFrontMs)) {
            fail("no window is in front: the program can no longer be used");
            // Has to come after fail(), which sets the phase to Leaving. With no window left there
            // is nothing to close.
            m_phase = Phase::Finished;
            Q_EMIT finished();
            return;
        }
        scheduleTick();
        return;
    }
    // Each gap is timed on its own, so short ones do not add up to a failure.
    m_nothingInFront.invalidate();
    // The time is a least: the run goes on until it has been in both work windows.
    if (m_phase == Phase::Random && m_clock.elapsed() >= m_settings.duration.count()) {
        // With a duration of 10 seconds the run leaves after 10 seconds if both windows were
        // visited, and fails after 3 * 10 + 30 = 60 seconds if they were not.
        if (m_visited.size() >= 2) {
            m_phase = Phase::Leaving;
        } else if (m_clock.elapsed() >= 3 * m_settings.duration.count() + 30000) {
            fail("the start menu opened only " + QStringList(m_visited.values()).join(", "));
        }
    }

    // The texts are noted once when a window comes to the front, not at each step in it.
    if (front != m_lastFront) {
        m_lastFront = front;
        noteWhatItSays(front);
    }
    // m_busy is used as a stack: steps nested in this one add their windows above `depth` and have
    // taken them off again when it returns.
    const int depth = m_busy.size();
    m_busy.append(front);
    ++m_stepCount;
    ++m_stepsByWindow[nameOf(front)];
    // Must come before the step. A step that opens a modal dialog does not return until the dialog
    // closes, and the tick queued here is what goes on to answer that dialog from inside its event
    // loop.
    scheduleTick();
    if (m_phase == Phase::Random) {
        randomStep(front);
    } else {
        leavingStep(front);
    }
    m_busy.resize(depth);
}

// Steps go on inside the modal loops that a step opens, as the user answers a dialog while the
// handler that opened it waits. A window that a step underway acts on waits for that step; and a
// window behind waits while a dialog or list that a step closed is still unwinding its handler,
// since a user's next event comes only after that.
bool RandomUser::mustWait(QWidget* front) const {
    if (m_busy.contains(front)) {
        return true;
    }
    // A dialog or list that is not itself in m_busy has just been opened by a step underway, and
    // that step can end only if the user goes on in it.
    if (front->isModal() || front == QApplication::activePopupWidget()) {
        return false;
    }
    // A null pointer is a window already deleted. When a click hides the start menu and shows a
    // work window, for example, steps there begin only once that click's handler has returned.
    return std::any_of(m_busy.begin(), m_busy.end(), [](const QPointer<QWidget>& window) {
        return !window || !window->isVisible();
    });
}

// A dialog's texts, for the steps to tell what the program said.
void RandomUser::noteWhatItSays(QWidget* front) {
    if (!front->isModal()) {
        return;
    }
    QStringList texts;
    if (auto* box = qobject_cast<QMessageBox*>(front)) {
        texts << box->text();
    }
    for (QWidget* widget : front->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->isVisible()) {
            texts << label->text();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget);
                   plain != nullptr && plain->isVisible()) {
            texts << plain->toPlainText();
        }
    }
    texts.removeAll(QString());
    // A message box shows its text in a label of its own, so the same text is found twice.
    texts.removeDuplicates();
    note(QString("%1 (%2) says %3")
             .arg(nameOf(front), front->windowTitle(), quoted(texts.join(" | "))));
}

QWidgetList RandomUser::workWindows() const {
    QWidgetList windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // Dialogs and popups are left out even when they are not modal, as is the start menu, so
        // what remains counts for the rule of one window at a time.
        if (window != m_startMenu && window->isVisible() && !window->isModal() &&
            type != Qt::Popup && type != Qt::ToolTip && type != Qt::Dialog) {
            windows << window;
        }
    }
    return windows;
}

// The order follows who gets the user's input: an open popup takes it before a modal dialog, and a
// dialog before the window behind it. Null means that nothing usable is shown.
QWidget* RandomUser::frontWindow() const {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    const QWidgetList windows = workWindows();
    if (!windows.isEmpty()) {
        return windows.constFirst();
    }
    return m_startMenu->isVisible() ? m_startMenu : nullptr;
}

// Between steps: only one work window at a time, the menu only while none is open, and the busy
// pointer of a step's long work gone at its end.
void RandomUser::checkWindows() {
    if (QGuiApplication::overrideCursor() != nullptr) {
        fail("the busy pointer stays on after the step");
    }
    const QWidgetList windows = workWindows();
    if (windows.size() > 1) {
        fail(QString("%1 work windows are open at once").arg(windows.size()));
    } else if (!windows.isEmpty() && m_startMenu->isVisible()) {
        fail("the start menu is shown beside " + nameOf(windows.constFirst()));
    }
}

void RandomUser::randomStep(QWidget* front) {
    // The tests go from the special to the general: a file dialog is modal too and would otherwise
    // be handled as an ordinary dialog by windowStep().
    if (front == QApplication::activePopupWidget()) {
        popupStep(front);
        return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(front)) {
        fileDialogStep(files);
        return;
    }
    if (front == m_startMenu) {
        startMenuStep();
        return;
    }
    if (!front->isModal()) {
        if (front != m_session) {
            m_session = front;
            m_sessionSteps = 0;
            // Entering a work window, not clicking its button, is what counts as a visit for the
            // end of the run in tick().
            m_visited << nameOf(front);
        } else if (++m_sessionSteps > MostSessionSteps) {
            // A long visit leaves room for the other window too.
            closeWindow(front);
            return;
        }
    }
    windowStep(front);
}

void RandomUser::startMenuStep() {
    // On failure makeActive() has already recorded the reason.
    if (!makeActive(m_startMenu)) {
        return;
    }
    // Exit program would end the test's own process, so it is never clicked; nor is the menu
    // closed, which ends the program as well.
    auto* menuBar = m_startMenu->findChild<QMenuBar*>();
    if (menuBar != nullptr && m_random.bounded(10) == 0 && !menuBar->actions().isEmpty()) {
        QAction* menu = menuBar->actions().constFirst();
        note("start menu: menu " + quoted(menu->text()));
        const QPoint at = menuBar->mapTo(m_startMenu, menuBar->actionGeometry(menu).center());
        // Mouse events go to the native window, and Qt finds the widget below them as for a real
        // mouse; that is why points are mapped to window coordinates first.
        QTest::mouseClick(m_startMenu->windowHandle(), Qt::LeftButton, {}, at);
        return;
    }
    const char* opener = m_managerNext ? "StartStockMgmt" : "StartCalc";
    // Taking turns makes sure that both work windows get visited, which tick() waits for. The
    // buttons must exist in the start menu under these object names.
    m_managerNext = !m_managerNext;
    auto* button = m_startMenu->findChild<QPushButton*>(opener);
    note(QString("start menu: click %1").arg(opener));
    QTest::mouseClick(m_startMenu->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(m_startMenu, button->rect().center()));
}

void RandomUser::popupStep(QWidget* popup) {
    QWindow* window = popup->windowHandle();
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        QList<QAction*> actions;
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
                actions << action;
            }
        }
        // Two times in three an entry is chosen; otherwise, or when no entry can be used, a key is
        // pressed below.
        if (!actions.isEmpty() && m_random.bounded(3) != 0) {
            QAction* action = actions.at(m_random.bounded(int(actions.size())));
            note(nameOf(popup) + ": choose " + quoted(action->text()));
            QTest::mouseClick(window, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    } else if (auto* view = popup->findChild<QAbstractItemView*>();
               view != nullptr && view->model() != nullptr && view->model()->rowCount() > 0 &&
               m_random.bounded(2) == 0) {
        const QModelIndex item =
            view->model()->index(m_random.bounded(view->model()->rowCount()), 0, view->rootIndex());
        // Empty when the item is scrolled out of view; a key is pressed instead of a click that
        // would land elsewhere.
        const QRect rect = view->visualRect(item) & view->viewport()->rect();
        if (!rect.isEmpty()) {
            note(nameOf(popup) + ": click item " + quoted(item.data().toString()));
            QTest::mouseClick(window, Qt::LeftButton, {},
                              view->viewport()->mapTo(popup, rect.center()));
            return;
        }
    }
    // Escape and Return dismiss a menu or a list, so two keys in five keep a popup from staying
    // open for long.
    const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Down, Qt::Key_Up, Qt::Key_End};
    const Qt::Key key = keys[m_random.bounded(int(std::size(keys)))];
    note(nameOf(popup) + ": key " + QKeySequence(key).toString());
    QTest::keyClick(window, key);
}

void RandomUser::fileDialogStep(QFileDialog* dialog) {
    const QDir scratch(m_settings.scratchFolder);
    auto* fileName = dialog->findChild<QLineEdit*>("fileNameEdit");
    // 0 and 1 cancel, 2 to 4 take an existing file, 5 to 7 a new name, 8 a folder that does not
    // exist and 9 the scratch folder itself. While the folder holds no files, 2 to 4 give a new
    // name too.
    const int choice = m_random.bounded(10);
    if (fileName == nullptr || choice < 2) {
        note(nameOf(dialog) + ": cancel with Escape");
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        return;
    }
    QString path;
    // Sorted by name, so that the same draw picks the same file when a seed is replayed.
    const QStringList files = scratch.entryList(QDir::Files, QDir::Name);
    if (choice < 5 && !files.isEmpty()) {
        path = scratch.filePath(files.at(m_random.bounded(int(files.size()))));
    } else if (choice < 8) {
        path = scratch.filePath(randomFileName(m_random));
    } else if (choice < 9) {
        path = scratch.filePath("no such folder/" + randomFileName(m_random));
    } else {
        path = scratch.path();
    }
    if (!makeActive(dialog)) {
        return;
    }
    // Whatever is entered, the path is in the scratch folder, so nothing is written outside it.
    // It is put in whole rather than typed: the completion list that typing opens fills from a
    // thread, so the steps after it would differ from run to run with the same seed.
    note(nameOf(dialog) + ": enter file name " + quoted(path));
    fileName->setFocus();
    fileName->setText(path);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
}

void RandomUser::windowStep(QWidget* window) {
    const QWidgetList controls = controlsOf(window);
    const bool dialog = window->isModal();
    // How often each action below is taken; a dialog is left sooner than a work window.
    static constexpr int InWindow[] = {30, 25, 20, 3, 3, 3, 2, 3, 1, 1};
    // The entries stand for the cases of the switch in order, with entry 2 for a key press. Both
    // tables need the same number of entries, since the size of InWindow serves for both. Closing
    // has 1 part in 91 in a work window and 20 in 89 in a dialog.
    static constexpr int InDialog[] = {30, 10, 20, 2, 2, 2, 1, 2, 20, 0};
    const int* weights = dialog ? InDialog : InWindow;
    int roll = m_random.bounded(std::accumulate(weights, weights + std::size(InWindow), 0));
    int action = 0;
    // Finds the entry into whose share the roll falls. In a work window a roll of 60 loses 30 and
    // then 25; the 5 left is below 20, so it is action 2, a key.
    while (roll >= weights[action]) {
        roll -= weights[action++];
    }
    // Closing and resizing work on a window that is not active; keys and clicks need it active.
    if (action < 8 && !makeActive(window)) {
        return;
    }
    // Drawn for every action, also for those that do not use it. Moving it into the cases would
    // change the steps that a given seed leads to.
    QWidget* target = controls.isEmpty() ? nullptr : pickWeighted(controls, clickWeight);
    switch (action) {
        case 0:
            if (target != nullptr) {
                clickControl(window, target, Qt::LeftButton, false);
                return;
            }
            break;
        case 1:
            if (QWidget* box = pickWeighted(controls, typingWeight)) {
                typeInto(window, box);
                return;
            }
            break;
        case 3:
            if (target != nullptr) {
                clickControl(window, target, Qt::LeftButton, true);
                return;
            }
            break;
        case 4:
            if (target != nullptr) {
                clickControl(window, target, Qt::RightButton, false);
                return;
            }
            break;
        case 5:
            if (target != nullptr) {
                turnWheel(target);
                return;
            }
            break;
        case 6: {
            const QString text = randomText(m_random);
            note("another program copies " + quoted(text));
            QApplication::clipboard()->setText(text);
            return;
        }
        case 7:
            commitInputMethodText(window);
            return;
        case 8:
            closeWindow(window);
            return;
        case 9:
            resizeWindow(window);
            return;
    }
    // Reached by action 2 and by the actions that found no widget to work on, so such a step still
    // does something.
    pressRandomKey(window);
}

bool RandomUser::makeActive(QWidget* window) {
    if (!window->isActiveWindow()) {
        window->activateWindow();
        // The wait runs the event loop, so ticks may arrive during it. They hold off as long as
        // `window` stays in front, because tick() has put it into m_busy.
        if (!QTest::qWaitForWindowActive(window, 2000)) {
            fail(nameOf(window) + " in front cannot be made the active window");
            return false;
        }
    }
    return true;
}

QWidgetList RandomUser::controlsOf(QWidget* window) const {
    QWidgetList controls;
    const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Qt's own parts carry names starting with qt_; a dialog's unnamed buttons still answer.
        const bool named = !name.isEmpty() && !name.startsWith("qt_");
        const bool button = dialog && qobject_cast<QAbstractButton*>(widget) != nullptr;
        // Children of `window` include dialogs it owns, whose widgets belong to another window and
        // are left out here. The visible region must not be empty, since pointIn() picks one of
        // its rectangles.
        if ((named || button) && widget->window() == window && widget->isVisible() &&
            widget->isEnabled() && !widget->visibleRegion().isEmpty()) {
            controls << widget;
        }
    }
    return controls;
}

QWidget* RandomUser::pickWeighted(const QWidgetList& widgets, int (*weight)(QWidget*)) {
    int total = 0;
    for (QWidget* widget : widgets) {
        total += weight(widget);
    }
    // Happens with an empty list, or when no widget has a weight, as in a window without a text
    // box.
    if (total == 0) {
        return nullptr;
    }
    int roll = m_random.bounded(total);
    for (QWidget* widget : widgets) {
        // With weights 10, 1 and 10 the rolls 0 to 9 give the first widget, 10 the second and 11
        // to 20 the third. A weight of 0 never takes the roll below zero, so such a widget is
        // passed over.
        roll -= weight(widget);
        if (roll < 0) {
            return widget;
        }
    }
    return nullptr;
}

// Where a click on `target` lands, in `window`'s coordinates: on a tab of a tab control, on an
// item of a list, mostly on the mark of an option, else anywhere in what is visible of it.
QPoint RandomUser::pointIn(QWidget* window, QWidget* target) {
    if (auto* tabs = qobject_cast<QTabWidget*>(target); tabs != nullptr && tabs->count() > 0) {
        QTabBar* bar = tabs->tabBar();
        // Cut to the bar, since a tab may be scrolled out of it; an empty rest falls through to
        // the general case below.
        const QRect tab = bar->tabRect(m_random.bounded(tabs->count())) & bar->rect();
        if (!tab.isEmpty()) {
            return bar->mapTo(window, tab.center());
        }
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(target);
        view != nullptr && view->model() != nullptr && view->model()->rowCount() > 0) {
        const QModelIndex item =
            view->model()->index(m_random.bounded(view->model()->rowCount()), 0, view->rootIndex());
        const QRect rect = view->visualRect(item) & view->viewport()->rect();
        if (!rect.isEmpty()) {
            return view->viewport()->mapTo(window, rect.center());
        }
    }
    if ((qobject_cast<QRadioButton*>(target) || qobject_cast<QCheckBox*>(target)) &&
        m_random.bounded(10) < 7) {
        // The mark sits at the left end, taken here as 8 pixels in at half the height. The other
        // three times in ten the click may land on the label or beside it.
        return target->mapTo(window, QPoint(8, target->height() / 2));
    }
    const QRegion visible = target->visibleRegion();
    // A partly covered widget has a visible region of several rectangles. One is picked with equal
    // chance whatever its size, and then a point within it: left 10 and width 5 give 10 to 14.
    const QRect part = *(visible.begin() + m_random.bounded(int(visible.rectCount())));
    const QPoint at(part.left() + m_random.bounded(part.width()),
                    part.top() + m_random.bounded(part.height()));
    return target->mapTo(window, at);
}

void RandomUser::clickControl(QWidget* window, QWidget* target, Qt::MouseButton button,
                              bool twice) {
    // Drawn before the note, so that the report shows the very point that is clicked.
    const QPoint at = pointIn(window, target);
    const QString how = button == Qt::RightButton ? "right-click"
                        : twice                   ? "double-click"
                                                  : "click";
    note(QString("%1: %2 %3 at %4,%5")
             .arg(nameOf(window), how, nameOf(target))
             .arg(at.x())
             .arg(at.y()));
    if (twice) {
        QTest::mouseDClick(window->windowHandle(), button, {}, at);
    } else {
        QTest::mouseClick(window->windowHandle(), button, {}, at);
    }
}

void RandomUser::typeInto(QWidget* window, QWidget* target) {
    const QString text = randomText(m_random);
    const int endings = m_random.bounded(3);  // Return, Tab or nothing after the text
    // The text may contain a % followed by digits. Filling all places in one call keeps it from
    // being taken for another place.
    note(QString("%1: type %2 into %3%4")
             .arg(nameOf(window), quoted(text), nameOf(target),
                  endings == 0   ? ", Return"
                  : endings == 1 ? ", Tab"
                                 : ""));
    // tick() raises m_stepCount for each step, also for one nested in this one, so a changed count
    // shows that another window was worked on in the meantime.
    const int stepsBefore = m_stepCount;
    // The click puts the focus into the box. It may also make the box left behind check its
    // content and open a message.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointIn(window, target));
    // A message on leaving the last box, or a window that went away, ends the typing: the keys
    // would not have gone where the user meant them.
    auto stillThere = [&] { return m_stepCount == stepsBefore && frontWindow() == window; };
    if (!stillThere()) {
        return;
    }
    // typeText() asks stillThere() before each character, so a message that a key brings up gets
    // none of the rest.
    typeText(window->windowHandle(), text, stillThere);
    if (stillThere() && endings < 2) {
        QTest::keyClick(window->windowHandle(), endings == 0 ? Qt::Key_Return : Qt::Key_Tab);
    }
}

void RandomUser::pressRandomKey(QWidget* window) {
    if (m_random.bounded(8) == 0) {
        const char letter = char('a' + m_random.bounded(26));
        note(QString("%1: key Alt+%2").arg(nameOf(window)).arg(letter));
        // Only buttons that were up before can have been pressed by this key. The pointers are
        // guarded because the click may delete its button, for instance by closing the window.
        QList<QPointer<QAbstractButton>> upBefore;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isDown()) {
                upBefore << button;
            }
        }
        QTest::keyClick(window->windowHandle(), letter, Qt::AltModifier);
        // An access key shows its button down and clicks it a moment later on a timer. Waiting
        // for the click here keeps it in this step, so that a seed replays the same steps.
        for (const QPointer<QAbstractButton>& pressed : upBefore) {
            if (pressed && pressed->isDown()) {
                // The wait runs the event loop, in which the button's timer fires. A button still
                // down after 2 seconds is noted but is not a failure.
                if (!QTest::qWaitFor([&] { return pressed.isNull() || !pressed->isDown(); },
                                     2000)) {
                    note(nameOf(pressed) + " is still down");
                }
                break;
            }
        }
        return;
    }
    const Key& key = Keys[m_random.bounded(int(std::size(Keys)))];
    note(QString("%1: key %2").arg(nameOf(window), key.name));
    QTest::keyClick(window->windowHandle(), key.key, key.modifiers);
}

void RandomUser::turnWheel(QWidget* target) {
    const QPoint at = target->rect().center();
    // 120 is one notch of an ordinary mouse wheel in Qt's units; a positive value turns it away
    // from the user.
    const int delta = m_random.bounded(2) == 0 ? 120 : -120;
    note(QString("wheel %1 over %2").arg(delta).arg(nameOf(target)));
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

void RandomUser::commitInputMethodText(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    // Without a box in this window that accepts input methods, the step presses a key instead.
    if (focus == nullptr || focus->window() != window ||
        !focus->testAttribute(Qt::WA_InputMethodEnabled)) {
        pressRandomKey(window);
        return;
    }
    const QString text = randomText(m_random);
    note(QString("%1: input method commits %2 into %3")
             .arg(nameOf(window), quoted(text), nameOf(focus)));
    // An input method first shows the text as a preview and then commits it. The second event has
    // an empty preview, which replaces the first one.
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(focus, &composing);
    // Handling the preview may move the focus, and then the text is no longer meant for this
    // widget.
    if (QApplication::focusWidget() == focus) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(focus, &commit);
    }
}

void RandomUser::closeWindow(QWidget* window) {
    note(nameOf(window) + ": close box");
    // close() asks the window first, which may refuse or open a question; that question is then
    // answered by the ticks running in its event loop.
    window->close();
}

void RandomUser::resizeWindow(QWidget* window) {
    // The hint may be invalid, with a size of -1, in a window without a layout. At least 100 keeps
    // the range for bounded() above 0. A hint of 300 x 200 gives widths from 300 to 599 and
    // heights from 200 to 399.
    const QSize least = window->minimumSizeHint().expandedTo(QSize(100, 100));
    const QSize size(least.width() + m_random.bounded(least.width()),
                     least.height() + m_random.bounded(least.height()));
    note(QString("%1: resize to %2x%3").arg(nameOf(window)).arg(size.width()).arg(size.height()));
    window->resize(size);
}

// Closes what is in front, answering No where a question would keep a window open.
void RandomUser::leavingStep(QWidget* front) {
    // Counts over the whole leaving phase, not per window. Past the limit the process is aborted
    // after printing the first failure and the latest steps, since finished() would never be sent.
    if (++m_leavingSteps > MostLeavingSteps) {
        std::fprintf(stderr, "FAIL: the windows could not be closed in %d steps\n%s\n%s\n",
                     MostLeavingSteps, qPrintable(m_failure), qPrintable(report()));
        std::fflush(stderr);
        std::abort();
    }
    if (front == m_startMenu) {
        return;  // a step underway is still closing its window
    }
    // How many steps in a row have found the same window in front, starting at 0; another window
    // in front starts the count again.
    m_lingeringSteps = front == m_lingering ? m_lingeringSteps + 1 : 0;
    m_lingering = front;
    if (front == QApplication::activePopupWidget()) {
        note(nameOf(front) + ": leaving, Escape");
        QTest::keyClick(front->windowHandle(), Qt::Key_Escape);
        return;
    }
    auto* dialog = qobject_cast<QDialog*>(front);
    // Ordinary windows are closed directly; if that opens a question, it is a modal dialog in
    // front for the next tick.
    if (dialog == nullptr || !dialog->isModal()) {
        closeWindow(front);
        return;
    }
    // Looked for before Escape is tried, since Escape could cancel the closing and leave the
    // window behind open.
    if (auto* no = dialog->findChild<QPushButton*>("AllNo"); no != nullptr && no->isVisible()) {
        note(nameOf(front) + ": leaving, No");
        no->click();
    } else if (m_lingeringSteps < 3) {
        note(nameOf(front) + ": leaving, Escape");
        QTest::keyClick(front->windowHandle(), Qt::Key_Escape);
    } else {
        note(nameOf(front) + ": leaving, reject");
        // After three tries with Escape the dialog is rejected directly, which does not depend on
        // where the key would go.
        dialog->reject();
    }
}
