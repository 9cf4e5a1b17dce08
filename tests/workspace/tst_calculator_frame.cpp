#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

#include "../support/controls.h"
#include "../support/dialog_script.h"
#include "state/program_state.h"
#include "ui/workspace/calculator_frame.h"

namespace {

// Leaves half a report and a chart behind, then fails the way `failure` says.
class FailingFrame : public CalculatorFrame {
public:
    FailingFrame(QPlainTextEdit* results, std::function<void()> failure)
        : CalculatorFrame("FF", results), m_failure(std::move(failure)) {
        (new QVBoxLayout(this))->addWidget(buttonRow());
    }
    void applyDefaults() override {}

protected:
    // Touches a text, a counter, a table cell and the chart's part of the state, so a restore that
    // left one of them out would show. Both failures in the test's table throw, so the return is
    // not reached.
    CalculationOutcome calculate() override {
        WorkWindowState& work = programState().work;
        work.reportTexts[1] += "half a line";
        work.comparisonCount += 1;
        work.workTable.at(3, 2) = Money::fromInteger(9);
        programState().chart.chartPointCount = 7;
        m_failure();
        return {};
    }
    void help() override {}

private:
    std::function<void()> m_failure;
};

}  // namespace

class TestCalculatorFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failureRestoresState_data();
    void failureRestoresState();
};

void TestCalculatorFrame::failureRestoresState_data() {
    QTest::addColumn<std::function<void()>>("failure");
    QTest::addColumn<int>("message");
    QTest::newRow("overflow") << std::function<void()>([] { throw OverflowError(); }) << 3;
    QTest::newRow("index out of range")
        << std::function<void()>([] { programState().work.inputStore.at(99); }) << 3;
    QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); }) << 70;
}

void TestCalculatorFrame::failureRestoresState() {
    QFETCH(std::function<void()>, failure);
    QFETCH(int, message);
    programState() = ProgramState();
    WorkWindowState& work = programState().work;
    work.reportTexts[1] = "earlier report";
    work.comparisonCount = 2;
    programState().chart.chartPointCount = 2;

    QWidget window;
    auto* results = new QPlainTextEdit("earlier report", &window);
    auto* frame = new FailingFrame(results, failure);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(frame);
    layout->addWidget(results);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    DialogScript recorder;
    QTest::mouseClick(control<QPushButton>(&window, "FFCalculate"), Qt::LeftButton);

    QCOMPARE(recorder.messages, QList<int>{message});
    QCOMPARE(work.reportTexts[1], "earlier report");
    QCOMPARE(work.comparisonCount, 2);
    QCOMPARE(work.workTable.at(3, 2), Money());
    QCOMPARE(programState().chart.chartPointCount, 2);
    QCOMPARE(results->toPlainText(), "earlier report");
}

QTEST_MAIN(TestCalculatorFrame)
#include "tst_calculator_frame.moc"
