// The heaviest Calculate of each calculator, beside its floor: the whole "&Calculate" click in the
// workspace until the Results box shows and paints the report, and the same text put into a plain
// read-only box of Results' font and size and painted, alternately in the same run (offscreen
// unless QT_QPA_PLATFORM says otherwise). Also the Invested growth calculation with its report
// text alone, and the mortgage's live solve on leaving a box beside the same figures put into
// plain read-only boxes. `--runs N` sets the number of runs of each (default 300), `--only TEXT`
// runs only the cases whose name contains TEXT. Prints the medians and their ratio; fails when a
// click costs more than 1.5 times its floor.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "beside_floor.h"
#include "calc/invested_growth.h"
#include "state/program_state.h"
#include "ui/widgets/input_field.h"
#include "ui/workspace/tq_invest.h"

namespace {

void setFortyYearsMonthly(WorkWindowState& work) {
    work.inputStore[1] = Money::fromInteger(0);
    work.inputStore[2] = Money::fromInteger(1000);
    work.inputStore[4] = Money::fromInteger(20);
    work.inputStore[5] = Money::fromInteger(3);
    work.inputStore[6] = Money::fromInteger(2);
    work.inputStore[7] = Money::fromInteger(40);
}

// The mortgage of 40 years paid "Weekly(acl)": leaving the term box solves it anew.
void setMortgageFortyYearsWeekly(TqInvest& window) {
    auto* frequency = window.findChild<QComboBox*>("MTFreqPmt");
    frequency->setCurrentIndex(frequency->findText("Weekly(acl)"));
    auto* term = window.findChild<QLineEdit*>("MTInTerm");
    term->setFocus();
    QTest::keyClicks(term, "40");
    window.findChild<QLineEdit*>("MTInRate")->setFocus();
}

// The text a report box shows, with the line breaks the report was built with.
QString shownText(const QPlainTextEdit& box) {
    return box.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// One Calculate click in the workspace.
struct ClickCase {
    const char* what;
    int tab;
    const char* calculateButton;
    std::function<void(TqInvest&)> prepare;
    int reportLines;  // blocks of the Results text, to check the report was shown
};

const ClickCase ClickCases[] = {
    // 8 input lines, heading, underline, 480 periods, underline, totals.
    {"Invested growth, 480 periods, Calculate click", 2, "IGCalculate",
     [](TqInvest& window) {
         window.findChild<QComboBox*>("IGInMonthsYrs")->setCurrentText("Monthly");
         setFortyYearsMonthly(programState().work);
     },
     8 + 2 + 480 + 2 + 1},
    // 8 input lines, an empty line, heading, underline, 40 years, underline, totals, an empty
    // line and the pointer to the hidden column.
    {"Pension growth, 40 years, Calculate click", 0, "PGCalculate",
     [](TqInvest&) { programState().work.inputStore[8] = Money::fromInteger(40); },
     9 + 2 + 40 + 2 + 2},
    // 3 input lines, an empty line, heading, underline, 40 years, underline, totals.
    {"Capital required, 40 years, Calculate click", 5, "CRCalculate",
     [](TqInvest&) { programState().work.inputStore[3] = Money::fromInteger(40); },
     4 + 2 + 40 + 2 + 1},
    // A fixed 100.00 a month from 100,000.00 at 10 %, raised 3 % a year, outlasts the forty
    // years: 480 months. 4 input lines, an empty line, heading, underline, 40 years, underline,
    // totals.
    {"Retired income, 40 years, Calculate click", 3, "RICalculate",
     [](TqInvest& window) {
         auto* fixedAmount = window.findChild<QRadioButton*>("RIWDrawalChoice_1");
         QTest::mouseClick(fixedAmount, Qt::LeftButton, {}, QPoint(8, fixedAmount->height() / 2));
         programState().work.inputStore[3] = Money::fromInteger(100);
         programState().work.inputStore[4] = Money::fromInteger(3);
     },
     5 + 2 + 40 + 2 + 1},
    // Weekly over 40 years, the ninth block, so that Results shows the longest report the limit
    // lets through without a message: 9 blocks of 18 lines, and the last line's end.
    {"Mortgage tables, weekly over 40 years, Calculate click", 1, "MTCalculate",
     [](TqInvest& window) {
         setMortgageFortyYearsWeekly(window);
         auto* calculate = window.findChild<QPushButton*>("MTCalculate");
         for (int block = 1; block <= 8; ++block) {
             QTest::mouseClick(calculate, Qt::LeftButton);
         }
         // Every timed click starts from these eight blocks.
         QObject::connect(calculate, &QPushButton::pressed,
                          [eightBlocks = programState().work.reportTexts[1]] {
                              programState().work.reportTexts[1] = eightBlocks;
                              programState().work.comparisonCount = 8;
                          });
     },
     9 * 18 + 1},
};

BesideFloor timeClick(int runs, const ClickCase& click) {
    TqInvest window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {};
    }
    window.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(click.tab);
    click.prepare(window);
    auto* results = window.findChild<QPlainTextEdit*>("Results");
    auto* calculate = window.findChild<QPushButton*>(click.calculateButton);
    clickAndPaint(calculate, results);
    const QString text = shownText(*results);
    FloorBox floor(*results);
    const BesideFloor timing = timeBesideFloor(
        runs, [&](int) { clickAndPaint(calculate, results); }, [&](int) { floor.show(text); });
    if (results->document()->blockCount() != click.reportLines || shownText(*results) != text) {
        std::printf("%s: Calculate did not show the whole report\n", click.what);
        return {};
    }
    return timing;
}

// Plain boxes, one of the same kind for each of `shown`: a read-only line box for a line box, a
// label with the same frame and text settings for a label; each with its font and width, laid out
// in a window of their own.
class FloorFigures {
public:
    explicit FloorFigures(const QList<QWidget*>& shown) {
        auto* layout = new QVBoxLayout(&m_window);
        for (QWidget* like : shown) {
            QWidget* box = nullptr;
            if (qobject_cast<QLineEdit*>(like) != nullptr) {
                auto* line = new QLineEdit(&m_window);
                line->setReadOnly(true);
                box = line;
            } else {
                const auto* shownLabel = qobject_cast<QLabel*>(like);
                auto* label = new QLabel(&m_window);
                label->setFrameStyle(shownLabel->frameStyle());
                label->setAlignment(shownLabel->alignment());
                label->setTextFormat(shownLabel->textFormat());
                label->setTextInteractionFlags(shownLabel->textInteractionFlags());
                box = label;
            }
            box->setFont(like->font());
            box->setMinimumWidth(like->width());
            layout->addWidget(box);
            m_boxes << box;
        }
        m_window.show();
        (void)QTest::qWaitForWindowExposed(&m_window);
    }
    // Puts the texts into the boxes and paints them.
    [[gnu::noinline]] void show(const QStringList& texts) {
        for (int i = 0; i < m_boxes.size(); ++i) {
            if (auto* line = qobject_cast<QLineEdit*>(m_boxes[i])) {
                line->setText(texts.value(i));
            } else {
                qobject_cast<QLabel*>(m_boxes[i])->setText(texts.value(i));
            }
        }
        paintPending();
    }

private:
    QWidget m_window;
    QList<QWidget*> m_boxes;
};

QStringList textsOf(const QList<QWidget*>& widgets) {
    QStringList texts;
    for (const QWidget* widget : widgets) {
        const auto* box = qobject_cast<const QLineEdit*>(widget);
        texts << (box != nullptr ? box->text() : qobject_cast<const QLabel*>(widget)->text());
    }
    return texts;
}

// The box holds a typed figure not yet stored, as after the user's keys, and has the focus.
void typeInto(QLineEdit* box, const QString& figure) {
    box->setFocus();
    box->setText(figure);
    programState().inputBox.editedFlag = 1;
    paintPending();
}

// Leaves the edited box for `next` and paints what that changed.
[[gnu::noinline]] void leaveEditedBox(QWidget* next) {
    next->setFocus();
    paintPending();
}

// Leaving the term box after typing another term, 40 and 39 years by turns: the store, the
// solving of both halves and the new payment and result labels painted, beside the same figures
// put into plain boxes.
BesideFloor timeMortgageLiveSolve(int runs) {
    TqInvest window;
    window.show();
    window.activateWindow();  // focus moves, and so a box is left, only in the active window
    if (!QTest::qWaitForWindowActive(&window)) {
        return {};
    }
    window.findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    setMortgageFortyYearsWeekly(window);
    auto* term = window.findChild<InputField*>("MTInTerm");
    auto* rate = window.findChild<QLineEdit*>("MTInRate");
    // The term box rewrites its figure, the payment box shows the solved one.
    QList<QWidget*> changedByLeaving = {term, window.findChild<QWidget*>("MTInMthPayment")};
    for (const char* name : {"MTTotalPmts", "MTNumPmts", "MTDaysInYear", "MTTotIntSaved",
                             "MTNumYrs", "MTPiPmt", "MTTotIntPaid"}) {
        changedByLeaving << window.findChild<QWidget*>(name);
    }
    const QString terms[] = {"40", "39"};
    QStringList shown[2];
    for (int i : {0, 1}) {
        typeInto(term, terms[i]);
        leaveEditedBox(rate);
        shown[i] = textsOf(changedByLeaving);
    }
    if (shown[0].value(1) != "      $585.46" || shown[0] == shown[1]) {
        std::printf("Mortgage tables: leaving the term box did not solve the payment\n");
        return {};
    }
    FloorFigures floor(changedByLeaving);
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return {};
    }
    paintPending();  // the window painted active again, before the timing
    int solved = 0;
    QObject::connect(term, &InputField::figureStored, [&] { ++solved; });
    const BesideFloor timing = timeBesideFloor(
        runs, [&](int) { leaveEditedBox(rate); }, [&](int run) { floor.show(shown[run % 2]); },
        [&](int run) { typeInto(term, terms[run % 2]); });
    if (solved != runs || textsOf(changedByLeaving) != shown[(runs - 1) % 2]) {
        std::printf("Mortgage tables: leaving the term box did not solve it each time\n");
        return {};
    }
    return timing;
}

// The calculation with its report text, without the workspace, beside the floor of its text.
constexpr char CoreCase[] = "Invested growth, 480 periods, core + report";
constexpr char LiveSolveCase[] = "Mortgage tables, weekly over 40 years, leaving a box";
BesideFloor timeCore(int runs) {
    const InvestedGrowthBoxes boxes = {"         $.00", "    $1,000.00", "Monthly", "20.00%",
                                       " 3.00%",        " 2.00%",        "40"};
    auto calculate = [&] {
        WorkWindowState work;
        ChartHandOver chart;
        setFortyYearsMonthly(work);
        return *calculateInvestedGrowth(boxes, true, work, chart).resultsText;
    };
    TqInvest window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return {};
    }
    const QString text = calculate();
    FloorBox floor(*window.findChild<QPlainTextEdit*>("Results"));
    return timeBesideFloor(
        runs, [&](int) { calculate(); }, [&](int) { floor.show(text); });
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);  // never reads the user's own settings
    QApplication app(argc, argv);
    const int runs = runsArgument(app.arguments(), 300);
    const QString only = onlyArgument(app.arguments());
    std::printf("median of %d runs each, the floor showing the same text in a plain box:\n", runs);
    bool withinLimits = true;
    if (QString(CoreCase).contains(only)) {
        withinLimits = printBesideFloor(CoreCase, timeCore(runs));
    }
    if (QString(LiveSolveCase).contains(only)) {
        withinLimits = printBesideFloor(LiveSolveCase, timeMortgageLiveSolve(runs)) && withinLimits;
    }
    for (const ClickCase& click : ClickCases) {
        if (QString(click.what).contains(only)) {
            withinLimits = printBesideFloor(click.what, timeClick(runs, click)) && withinLimits;
        }
    }
    return withinLimits ? 0 : 1;
}
