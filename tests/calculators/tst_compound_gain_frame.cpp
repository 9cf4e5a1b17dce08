#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "../workspace/message_recorder.h"
#include "calculators/compound_gain_frame.h"
#include "state/program_state.h"

namespace {

const QString Underline = QString(45, u'_');

QString blockOf(const QString& cost, const QString& value, const QString& years,
                const QString& name, const QString& resultLine) {
    QStringList lines = {"Cost of Investment:          " + cost,
                         "Present/future value:        " + value,
                         "Number of years invested:              " + years,
                         "Name of investment:" + name.rightJustified(23),
                         "",
                         "Years     Cost        Value  Annual%   Total%",
                         Underline};
    if (!resultLine.isEmpty()) {
        lines << resultLine << Underline << "";
    }
    return lines.join(u'\n') + u'\n';
}

const QString DefaultBlock = blockOf("   $10,000.00", "   $20,000.00", "  5", "XYZ Mutual Fund",
                                     " 5   10,000.00    20,000.00  14.870%  100.00%");

}  // namespace

class TestCompoundGainFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void defaultsAreShownAsLeavingWouldShowThem();
    void typedFiguresReachTheReport();
    void nameIsLimitedTo23Characters();
    void zeroFigureShowsMessage18AndLeavesResults();
    void tenthCalculationShowsMessage8();
    void helpThenCalculateShowsOnlyTheNewBlock();
    void overflowShowsMessage3AndKeepsTheReport();

private:
    QLineEdit* box(const char* name) const { return m_window->findChild<QLineEdit*>(name); }
    QString results() const { return m_results->toPlainText(); }
    // A message box closed by the recorder leaves the window inactive; typing needs it active.
    void click(const char* button) {
        QTest::mouseClick(m_window->findChild<QPushButton*>(button), Qt::LeftButton);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // Clicks into the box and types the figure, then Enter.
    void typeInto(const char* name, const QString& typed) {
        QTest::mouseClick(box(name), Qt::LeftButton);
        QTest::keyClicks(box(name), typed);
        QTest::keyClick(box(name), Qt::Key_Return);
    }

    std::unique_ptr<QWidget> m_window;
    QPlainTextEdit* m_results = nullptr;
    std::unique_ptr<MessageRecorder> m_messages;
};

void TestCompoundGainFrame::init() {
    programState() = ProgramState();
    m_messages = std::make_unique<MessageRecorder>();
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_results = new QPlainTextEdit(m_window.get());
    m_results->setObjectName("Results");
    m_results->setReadOnly(true);
    auto* frame = new CompoundGainFrame(m_results, m_window.get());
    layout->addWidget(frame);
    layout->addWidget(m_results);
    frame->applyDefaults();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestCompoundGainFrame::cleanup() {
    m_window.reset();
    m_messages.reset();
}

void TestCompoundGainFrame::defaultsAreShownAsLeavingWouldShowThem() {
    QCOMPARE(box("CGInCostofInvest")->text(), "   $10,000.00");
    QCOMPARE(box("CGInValueNow")->text(), "   $20,000.00");
    QCOMPARE(box("CGInNumOfYrs")->text(), "  5");
    QCOMPARE(box("CGInNameOfInvest")->text(), "XYZ Mutual Fund");
    const std::vector<Money>& store = programState().work.inputStore;
    QCOMPARE(store.at(1), Money::fromInteger(10000));
    QCOMPARE(store.at(2), Money::fromInteger(20000));
    QCOMPARE(store.at(3), Money::fromInteger(5));
}

void TestCompoundGainFrame::typedFiguresReachTheReport() {
    typeInto("CGInCostofInvest", "500");
    QVERIFY(box("CGInValueNow")->hasFocus());
    QTest::keyClicks(box("CGInValueNow"), "1000");
    QTest::keyClick(box("CGInValueNow"), Qt::Key_Return);
    QTest::keyClicks(box("CGInNumOfYrs"), "6");
    QTest::keyClick(box("CGInNumOfYrs"), Qt::Key_Return);
    QTest::keyClicks(box("CGInNameOfInvest"), "Bond Fund");
    QTest::keyClick(box("CGInNameOfInvest"), Qt::Key_Return);
    QVERIFY(m_window->findChild<QPushButton*>("CGCalculate")->hasFocus());
    QVERIFY(results().isEmpty());

    click("CGCalculate");

    QCOMPARE(results(), blockOf("      $500.00", "    $1,000.00", "  6", "Bond Fund",
                                " 6      500.00     1,000.00  12.246%  100.00%"));
    QCOMPARE(programState().chart.chartSource, 6);
    QCOMPARE(programState().chart.chartPointCount, 1);
}

void TestCompoundGainFrame::nameIsLimitedTo23Characters() {
    typeInto("CGInNameOfInvest", "International Equity Growth Fund");
    QCOMPARE(box("CGInNameOfInvest")->text(), "International Equity Gr");

    click("CGCalculate");

    QVERIFY(results().contains("\nName of investment:International Equity Gr\n"));
}

void TestCompoundGainFrame::zeroFigureShowsMessage18AndLeavesResults() {
    click("CGCalculate");
    typeInto("CGInNumOfYrs", "0");
    click("CGCalculate");
    QCOMPARE(m_messages->shown(), QList<int>{18});
    QCOMPARE(results(), DefaultBlock);

    typeInto("CGInNumOfYrs", "5");
    click("CGCalculate");

    QCOMPARE(results(),
             DefaultBlock +
                 blockOf("   $10,000.00", "   $20,000.00", "   ", "XYZ Mutual Fund", QString()) +
                 DefaultBlock);
    QCOMPARE(m_messages->shown(), QList<int>{18});
}

void TestCompoundGainFrame::tenthCalculationShowsMessage8() {
    for (int i = 0; i < 9; ++i) {
        click("CGCalculate");
    }
    QVERIFY(m_messages->shown().isEmpty());

    click("CGCalculate");

    QCOMPARE(m_messages->shown(), QList<int>{8});
    QCOMPARE(results(), DefaultBlock.repeated(10));
    QCOMPARE(programState().chart.chartPointCount, 10);

    click("CGCalculate");

    QCOMPARE(results(), DefaultBlock);
    QCOMPARE(programState().chart.chartPointCount, 1);
}

void TestCompoundGainFrame::helpThenCalculateShowsOnlyTheNewBlock() {
    click("CGCalculate");
    click("CGHelp");
    QVERIFY(results().startsWith("Compare up to 10 different investments on\n"));

    click("CGCalculate");

    QCOMPARE(results(), DefaultBlock);
}

void TestCompoundGainFrame::overflowShowsMessage3AndKeepsTheReport() {
    click("CGCalculate");
    typeInto("CGInCostofInvest", ".01");
    typeInto("CGInValueNow", "90000000000000");
    typeInto("CGInNumOfYrs", "1");
    click("CGCalculate");
    QCOMPARE(m_messages->shown(), QList<int>{3});
    QCOMPARE(results(), DefaultBlock);
    QCOMPARE(programState().work.comparisonCount, 1);

    typeInto("CGInCostofInvest", "10000");
    typeInto("CGInValueNow", "20000");
    typeInto("CGInNumOfYrs", "5");
    click("CGCalculate");

    QCOMPARE(results(), DefaultBlock.repeated(2));
    QCOMPARE(m_messages->shown(), QList<int>{3});
}

QTEST_MAIN(TestCompoundGainFrame)
#include "tst_compound_gain_frame.moc"
