#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <mutex>

class QFileDialog;
class QWindow;
class TqStart;

// A user who does random things for a while: clicks on the named controls of whatever window is
// in front, types figures and text of every kind, changes tabs, presses keys, answers every
// dialog, opens the work windows from the start menu in turn and leaves them again. File dialogs
// are only ever answered with paths in a scratch folder.
//
// Each step is one action, run from a timer so that steps go on inside the modal loops an action
// opens; a window that a step underway is acting on waits for that step. When the time is up,
// or at the first fault, the user closes every window but the start menu and is finished.
class RandomUser : public QObject {
    Q_OBJECT
public:
    struct Settings {
        quint32 seed = 0;
        std::chrono::milliseconds duration{0};
        QString scratchFolder;
        bool trace = false;  // prints every step as it is taken
    };

    RandomUser(TqStart* startMenu, const Settings& settings);

    void start();
    // The first fault seen (a Qt warning, a window rule broken), or empty.
    QString failure() const { return m_failure; }
    // The seed and the latest steps; safe to call from any thread.
    QString report() const;
    int stepCount() const { return m_stepCount; }
    // How many steps each kind of window took, by name.
    QMap<QString, int> stepsByWindow() const { return m_stepsByWindow; }
    // The longest the program kept the user waiting: from one look at the screen to the next.
    std::chrono::milliseconds longestWait() const { return m_longestWait; }
    // The work windows opened from the start menu, by name.
    QSet<QString> visitedWindows() const { return m_visited; }

Q_SIGNALS:
    void finished();
    void stepStarted();

private:
    enum class Phase { Random, Leaving, Finished };

    void tick();
    void scheduleTick();
    bool mustWait(QWidget* front) const;
    QWidget* frontWindow() const;
    QWidgetList workWindows() const;
    void checkWindows();
    void fail(const QString& why);
    void note(const QString& step);
    void noteWhatItSays(QWidget* front);

    void randomStep(QWidget* front);
    void leavingStep(QWidget* front);
    void startMenuStep();
    void popupStep(QWidget* popup);
    void fileDialogStep(QFileDialog* dialog);
    void windowStep(QWidget* window);

    void clickControl(QWidget* window, QWidget* target, Qt::MouseButton button, bool twice);
    void typeInto(QWidget* window, QWidget* target);
    void pressRandomKey(QWidget* window);
    void turnWheel(QWidget* target);
    void commitInputMethodText(QWidget* window);
    void closeWindow(QWidget* window);
    void resizeWindow(QWidget* window);

    bool makeActive(QWidget* window);
    QWidgetList controlsOf(QWidget* window) const;
    QWidget* pickWeighted(const QWidgetList& widgets, int (*weight)(QWidget*));
    QPoint pointIn(QWidget* window, QWidget* target);

    TqStart* m_startMenu;
    const Settings m_settings;
    QRandomGenerator m_random;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceTick;
    std::chrono::milliseconds m_longestWait{0};
    Phase m_phase = Phase::Random;
    QString m_failure;

    QList<QPointer<QWidget>> m_busy;   // the windows that the steps underway act on, innermost last
    std::atomic<int> m_stepCount = 0;  // read by the watchdog too
    int m_leavingSteps = 0;
    QElapsedTimer m_nothingInFront;
    QMap<QString, int> m_stepsByWindow;

    bool m_managerNext = false;  // which work window the start menu opens next
    QPointer<QWidget> m_session;
    int m_sessionSteps = 0;
    QSet<QString> m_visited;
    QPointer<QWidget> m_lastFront;
    QPointer<QWidget> m_lingering;  // a dialog that has been in front for the last steps
    int m_lingeringSteps = 0;

    mutable std::mutex m_recentLock;
    QStringList m_recent;
};
