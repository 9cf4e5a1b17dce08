#pragma once

// Times a user action beside its floor, measured in the same run: the same text put into a plain
// read-only box of the report box's font and size and painted. The two alternate run by run, so a
// machine busy with other work slows both alike; the medians and their ratio are what count.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <memory>

// The report box's ratio limit: an action may cost at most this much more than showing its text.
constexpr double RatioLimit = 1.5;

struct BesideFloor {
    double actionMs = -1;  // median of the action's runs, negative when it failed
    double floorMs = -1;   // median of the floor's runs
    double ratio() const { return actionMs / floorMs; }
};

// A window of the same size as `like`'s, so that painting into it costs what painting into that
// window does, which shows `like`'s stand-ins at the places `like`'s controls take.
class FloorWindow : public QWidget {
public:
    explicit FloorWindow(const QWidget& like);
    // Places `box` where `original` is in its window, with its font and size.
    void place(QWidget* box, const QWidget& original);
    // Shows the window, exposed and painted.
    void showPainted();
};

// A plain read-only text box with the font, size, place and line wrapping of `like`, in a window
// of the same size as `like`'s.
class FloorBox {
public:
    explicit FloorBox(const QPlainTextEdit& like);
    // Puts `text` into the box and paints it, as a report box shows a new report, and does what
    // that leaves for the event loop.
    void show(const QString& text);

private:
    FloorWindow m_window;
    QPlainTextEdit* m_box;
};

// Runs `action` and `floor` `runs` times each, alternately, and gives their medians. `run` is the
// number of the run, from 0; `prepare`, untimed, readies each run of the action.
BesideFloor timeBesideFloor(int runs, const std::function<void(int run)>& action,
                            const std::function<void(int run)>& floor,
                            const std::function<void(int run)>& prepare = {});

// Delivers what waits in the event queue, painting included, as the event loop would after the
// action.
void paintPending();

// Puts `text` into `box`, lays it out and paints it, as a report box shows a new report, and does
// what that leaves for the event loop.
void showAndPaint(QPlainTextEdit* box, const QString& text);

// A click on `button` until `results` has laid out and painted the new text, as the screen would
// show it, and what the click leaves for the event loop done, as it would be before the user's
// next key or click.
void clickAndPaint(QPushButton* button, QPlainTextEdit* results);

// Prints one line: the two medians and their ratio. False when the ratio is above `limit` or the
// action failed.
bool printBesideFloor(const char* what, const BesideFloor& timing, double limit = RatioLimit);

// The number of runs: `--runs N` on the command line, or `fallback`.
int runsArgument(const QStringList& arguments, int fallback);

// `--only TEXT` on the command line, or an empty text, which every case name contains.
QString onlyArgument(const QStringList& arguments);

// Milliseconds of the median of `times` (which it sorts).
double medianOf(std::vector<double>& times);
