#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "../support/chart_window.h"
#include "../support/dialog_steps.h"
#include "../support/private_mounts.h"
#include "funds/fund_database.h"
#include "state/program_state.h"
#include "ui/deferred/charts.h"

// Lets the nested list travel through QVariant, as the values column of a test table needs. The
// macro specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<QList<double>>)

namespace {

using Values = QList<QList<double>>;

// WorkTable row r holds 1000·r in column 4 (-r elsewhere), ChartTable row r 10·r in column 1 and
// 7·r in column 2, FundValueTable row k 100·k + column; InputStore element 1 is 5000.
void fillHandOver(int source, int count) {
    ProgramState& state = programState();
    state.chart.chartSource = std::int16_t(source);
    state.chart.chartPointCount = std::int16_t(count);
    // The trailing space matters: the year charts append the number to this text, so 40 points
    // give the heading "Growth over 40 Years".
    state.chart.chartCaption = "Growth over ";
    for (int r = 0; r < WorkWindowState::WorkRows; ++r) {
        for (int c = 0; c < WorkWindowState::WorkColumns; ++c) {
            // The negative filler makes a chart that reads a wrong column show up at once: row 3
            // gives 3000 from column 4 but -3 from any other.
            state.work.workTable.at(r, c) = Money::fromInteger(c == 4 ? 1000 * r : -r);
        }
    }
    for (int r = 0; r < WorkWindowState::ChartRows; ++r) {
        state.work.chartTable.at(r, 1) = Money::fromInteger(10 * r);
        state.work.chartTable.at(r, 2) = Money::fromInteger(7 * r);
    }
    for (int k = 0; k < ManagerState::FundValueRows; ++k) {
        for (int c = 0; c < ManagerState::FundValueColumns; ++c) {
            // Subtracting 250 puts the first funds below zero and the later ones above: in column
            // 4, rows 1, 2 and 3 hold -146, -46 and 54. Gains and losses thus appear in one chart,
            // and the last digits still tell the columns apart.
            state.manager.fundValueTable.at(k, c) = Money::fromInteger(100 * k + c - 250);
        }
    }
    state.work.inputStore[1] = Money::fromInteger(5000);
}

// Gives the values that column 4 of the work table holds for rows first to last, both included;
// thousands(1, 2) is 1000, 2000.
QList<double> thousands(int first, int last) {
    QList<double> values;
    for (int r = first; r <= last; ++r) {
        values.append(1000.0 * r);
    }
    return values;
}

// Button lists are compared as a whole, order included, so a button too many fails as surely as a
// missing one.
const QStringList CalculatorButtons = {"TqGExit", "TqGPrint"};
const QStringList FundButtons = {"TqGExit", "TqGPrint", "CVGainDollars", "CVGainPercent",
                                 "CVTotValue"};

}  // namespace

class TestTqGraph : public QObject {
    Q_OBJECT
public:
    static void initMain() { s_privateMounts = PrivateMounts::enter(); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void showsTheLayoutOfItsSource_data();
    void showsTheLayoutOfItsSource();
    void fundButtonsChartTheirColumns();
    void everyFundNameWhole();
    void otherSourceOpensAnEmptyChart();
    void refusedHandOverShowsMessage9_data();
    void refusedHandOverShowsMessage9();
    void restingPointerShowsTheBarsValue();
    void copyImagePutsTheChartOnTheClipboard_data();
    void copyImagePutsTheChartOnTheClipboard();
    void saveImageWritesPngOrSvg_data();
    void saveImageWritesPngOrSvg();
    void failedImageKeepsTheEarlierOne_data();
    void failedImageKeepsTheEarlierOne();
    // Last: its file dialog leaves the next one starting in /proc.
    void unwritableImageShowsAMessage();

private:
    // Parent of the chart windows, shown once for the whole run.
    QWidget m_workWindow;
    // What one opening of the chart window showed: the dialogs that came (the chart window
    // first), the messages and the chart.
    struct Opening {
        QStringList seen;
        QList<int> messages;
        ShownChart chart;
    };
    // Opens the chart window over the work window; `whileShown` runs while it is on screen.
    Opening openChart(std::function<void(QDialog*)> whileShown = {});

    QTemporaryDir m_folder;
    static inline bool s_privateMounts = false;
};

// The work window must be on screen before a chart opens over it, and a failure here stops the
// whole run, as no later test could give a sound result.
void TestTqGraph::initTestCase() {
    m_workWindow.resize(800, 600);
    m_workWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_workWindow));
    QVERIFY(m_folder.isValid());
}

// Runs before every test row. State and funds are global, so without this a row would inherit the
// previous row's hand-over, and added funds would not start again at number 1.
void TestTqGraph::init() {
    programState() = ProgramState();
    fundDatabase().reset();
}

TestTqGraph::Opening TestTqGraph::openChart(std::function<void(QDialog*)> whileShown) {
    Opening opening;
    DialogScript script({readChartWindow(opening.chart, std::move(whileShown))});
    chartsModule(&m_workWindow)->openChartWindow(&m_workWindow);
    opening.seen = script.seen;
    opening.messages = script.messages;
    return opening;
}

void TestTqGraph::showsTheLayoutOfItsSource_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("seriesNames");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("topValueLabel");
    QTest::addColumn<bool>("legend");
    QTest::addColumn<QStringList>("buttons");

    // Forty bars carry a label at every fifth year only, while the short charts below label each
    // bar.
    QTest::newRow("3 capital required, 40 years")
        << 3 << 40 << "Capital required"
        << "Growth over 40 Years" << QStringList{"Capital required"} << Values{thousands(1, 40)}
        << QStringList{"5", "10", "15", "20", "25", "30", "35", "40"} << "$40,000" << false
        << CalculatorButtons;
    QTest::newRow("4 pension growth, one year")
        << 4 << 1 << "Pension growth"
        << "Growth over 1 Years" << QStringList{"Pension growth"} << Values{{1000}}
        << QStringList{"1"} << "$1,000" << false << CalculatorButtons;
    // Two series come from columns 1 and 2 of the chart table: row 3 gives 30 and 21. The value
    // axis must reach the larger of them, hence $30.
    QTest::newRow("5 mortgage comparisons")
        << 5 << 3 << "Mortgage comparisons"
        << "Total interest paid" << QStringList{"Conventional mortgage", "Accelerated mortgage"}
        << Values{{10, 20, 30}, {7, 14, 21}} << QStringList{"1", "2", "3"} << "$30" << true
        << CalculatorButtons;
    // Same column as the charts in dollars, but the axis labels end in a percent sign.
    QTest::newRow("6 compound gain")
        << 6 << 2 << "Compound gain"
        << "Annual percentage gain/loss comparisons" << QStringList{"Annual gain/loss"}
        << Values{{10, 20}} << QStringList{"1", "2"} << "20%" << true << CalculatorButtons;
    QTest::newRow("7 invested growth comparisons")
        << 7 << 2 << "Investment growth"
        << "Total growth values for each comparision" << QStringList{"Total value"}
        << Values{{10, 20}} << QStringList{"1", "2"} << "$20" << true << CalculatorButtons;
    // Column 4 of the fund values: 100·1 + 4 - 250 = -146 for the first fund. Only two funds have
    // names, so the third bar falls back to its number.
    QTest::newRow("8 fund gains") << 8 << 3 << "Investment manager charts"
                                  << "Gain or Loss in dollars" << QStringList{"Gain/Loss $"}
                                  << Values{{-146, -46, 54}} << QStringList{"Alpha", "Beta", "3"}
                                  << "$100" << true << FundButtons;
    // The point count of 0 plays no part here. Nine quarterly rows make two whole years, and each
    // bar takes the last quarter of its year: rows 4 and 8, so 4000 and 8000.
    QTest::newRow("9 invested growth, complete")
        << 9 << 0 << "Invested growth"
        << "Growth over 2 Years" << QStringList{"Invested growth"} << Values{{4000, 8000}}
        << QStringList{"1", "2"} << "$8,000" << false << CalculatorButtons;
    // The first bar is the amount in InputStore element 1, and the work table follows one place
    // later: three bars are 5000, then rows 1 and 2.
    QTest::newRow("10 retired income, fixed amount")
        << 10 << 3 << "Retirement income"
        << "Growth over 3 Years" << QStringList{"Retirement income"} << Values{{5000, 1000, 2000}}
        << QStringList{"1", "2", "3"} << "$5,000" << false << CalculatorButtons;
    QTest::newRow("11 retired income, percentage")
        << 11 << 2 << "Retirement income"
        << "Growth over 2 Years" << QStringList{"Retirement income"} << Values{thousands(1, 2)}
        << QStringList{"1", "2"} << "$2,000" << false << CalculatorButtons;
}

void TestTqGraph::showsTheLayoutOfItsSource() {
    QFETCH(int, source);
    QFETCH(int, count);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    QFETCH(QStringList, seriesNames);
    QFETCH(Values, values);
    QFETCH(QStringList, categories);
    QFETCH(QString, topValueLabel);
    QFETCH(bool, legend);
    QFETCH(QStringList, buttons);

    fillHandOver(source, count);
    // The complete Invested growth chart: quarterly periods, 9 of them, two whole years.
    programState().chart.chartPeriodsPerYear = 4;
    programState().chart.chartRowCount = 9;
    // The funds get numbers 1 and 2 and name the first two bars of source 8; the other sources
    // must keep their own labels although the funds exist.
    fundDatabase().addFund("Alpha");
    fundDatabase().addFund("Beta");

    const Opening opening = openChart();

    QCOMPARE(opening.seen, QStringList{"TqGraph"});
    QCOMPARE(opening.messages, QList<int>());
    const ShownChart& shown = opening.chart;
    QCOMPARE(shown.caption, caption);
    QCOMPARE(shown.heading, heading);
    QCOMPARE(shown.seriesNames, seriesNames);
    QCOMPARE(shown.values, values);
    QCOMPARE(shown.categoryLabels, categories);
    // Labels run from the bottom of the axis to the top, so the last one shows how far the scale
    // reaches.
    QCOMPARE(shown.valueLabels.last(), topValueLabel);
    QCOMPARE(shown.legend, legend);
    QCOMPARE(shown.buttons, buttons);
}

// Each button charts another column of the same fund values: total value column 3, dollars column
// 4, percent column 5. For fund 1 that is -147, -146 and -145, so the last digit proves which
// column was read.
void TestTqGraph::fundButtonsChartTheirColumns() {
    fillHandOver(8, 2);
    QList<ShownChart> charts;
    const Opening opening = openChart([&charts](QDialog* window) {
        for (const char* button : {"CVTotValue", "CVGainPercent"}) {
            QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
            charts.append(readChart(window));
        }
        // Goes back to dollars, the view this source opens with, so that the snapshot in
        // opening.chart is the dollar chart after two changes.
        QTest::mouseClick(window->findChild<QPushButton*>("CVGainDollars"), Qt::LeftButton);
    });
    charts.append(opening.chart);
    QCOMPARE(charts.size(), 3);

    QCOMPARE(charts[0].heading, "Current value of each company/fund");
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(charts[0].values, (Values{{-147, -47}}));
    // With every bar below zero the axis must still start under the lowest one: -160 for -147.
    QCOMPARE(charts[0].valueLabels.first(), "-$160");
    QCOMPARE(charts[1].heading, "Gain or Loss in percent");
    QCOMPARE(charts[1].values, (Values{{-145, -45}}));
    QCOMPARE(charts[1].valueLabels.first(), "-160%");
    QCOMPARE(charts[2].heading, "Gain or Loss in dollars");
    QCOMPARE(charts[2].values, (Values{{-146, -46}}));
    for (const ShownChart& chart : charts) {
        QCOMPARE(chart.caption, "Investment manager charts");
        QCOMPARE(chart.buttons, FundButtons);
        QVERIFY(chart.legend);
    }
    QCOMPARE(opening.messages, QList<int>());
}

// 18 funds with long names: each name whole beneath its bar at the opening size, one width for
// the button row, and the chart follows the window when it is made larger.
void TestTqGraph::everyFundNameWhole() {
    constexpr int Funds = 18;
    QStringList names;
    for (int fund = 1; fund <= Funds; ++fund) {
        names << QString("European Smaller Companies %1").arg(fund);
        fundDatabase().addFund(names.last());
    }
    fillHandOver(8, Funds);
    bool truncated = true;
    QList<int> buttonWidths;
    QSize opened;
    QSize chartOpened;
    QSize chartLarger;
    const Opening opening = openChart([&](QDialog* window) {
        auto* view = window->findChild<QChartView*>("MSChart1");
        QChart* chart = view->chart();
        // The labels are laid out with the plot.
        QTRY_VERIFY(chart->plotArea().height() > 100);
        QCoreApplication::processEvents();
        truncated = chart->axes(Qt::Horizontal).constFirst()->labelsTruncated();
        for (const QString& button : FundButtons) {
            buttonWidths << window->findChild<QPushButton*>(button)->width();
        }
        opened = window->size();
        chartOpened = view->size();
        window->resize(opened + QSize(200, 100));
        QTRY_COMPARE(view->size(), chartOpened + QSize(200, 100));
        chartLarger = view->size();
    });
    QCOMPARE(opening.messages, QList<int>());
    QCOMPARE(opening.chart.categoryLabels, names);
    QVERIFY2(!truncated,
             qPrintable(QString("names cut at %1x%2").arg(opened.width()).arg(opened.height())));
    QCOMPARE(buttonWidths, QList<int>(FundButtons.size(), buttonWidths.first()));
    QCOMPARE(chartLarger, chartOpened + QSize(200, 100));
}

// A source that no layout belongs to still opens the window, with a general caption and no bars.
// The heading stays empty even though the hand-over carries a caption text.
void TestTqGraph::otherSourceOpensAnEmptyChart() {
    fillHandOver(0, 3);
    const Opening opening = openChart();
    QCOMPARE(opening.seen, QStringList{"TqGraph"});
    QVERIFY(opening.chart.values.isEmpty());
    QVERIFY(opening.chart.heading.isEmpty());
    QCOMPARE(opening.chart.caption, "Chart");
    QCOMPARE(opening.chart.buttons, CalculatorButtons);
    QCOMPARE(opening.messages, QList<int>());
}

void TestTqGraph::refusedHandOverShowsMessage9_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("periodsPerYear");
    QTest::newRow("years beyond the work table") << 11 << 600 << 0;
    QTest::newRow("comparisons beyond the chart table") << 7 << 40 << 0;
    // 120 rows with zero periods a year cannot be divided into years.
    QTest::newRow("no periods in a year") << 9 << 10 << 0;
}

void TestTqGraph::refusedHandOverShowsMessage9() {
    QFETCH(int, source);
    QFETCH(int, count);
    QFETCH(int, periodsPerYear);
    fillHandOver(source, count);
    programState().chart.chartPeriodsPerYear = std::int16_t(periodsPerYear);
    programState().chart.chartRowCount = 120;

    const Opening opening = openChart();

    // The message comes in place of the window, not on top of it.
    QCOMPARE(opening.seen, QStringList());
    QCOMPARE(opening.messages, QList<int>{9});
    // Refusing must leave the hand-over as it was, neither cleared nor cut down to a size that
    // fits.
    QCOMPARE(programState().chart.chartPointCount, count);
    QCOMPARE(programState().chart.chartSource, source);
}

void TestTqGraph::restingPointerShowsTheBarsValue() {
    fillHandOver(5, 3);
    QString tip;
    openChart([&tip](QDialog* window) {
        auto* view = window->findChild<QChartView*>("MSChart1");
        auto* series = view->chart()->series().constFirst();
        // The middle of the second comparison's accelerated bar: 14 of 7·2, shifted right of
        // the bar pair's centre.
        const QPointF pairCentre = view->chart()->mapToPosition(QPointF(1, 7), series);
        // Category positions count from 0, so 1 is the second pair, and 7 is half the height of
        // its bar of 14. A fortieth of the view's width, 20 pixels in a view of 800, moves from
        // the gap between the bars into the right one.
        const QPoint at = view->mapFromScene(pairCentre + QPointF(view->width() / 40.0, 0));
        QTest::mouseMove(window->windowHandle(), view->viewport()->mapTo(window, at));
        // The tip appears after a delay, so this polls. If it never comes, the macro leaves only
        // the callback, tip stays empty and the comparison at the end fails.
        QTRY_VERIFY(QToolTip::isVisible());
        tip = QToolTip::text();
    });
    QCOMPARE(tip, "Comparison 2, Accelerated mortgage: $14.00");
}

void TestTqGraph::copyImagePutsTheChartOnTheClipboard_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("context menu") << true;
    QTest::newRow("Ctrl+C") << false;
}

void TestTqGraph::copyImagePutsTheChartOnTheClipboard() {
    QFETCH(bool, byMenu);
    fillHandOver(6, 3);
    // Otherwise the image copied by the first row could let the second one pass.
    QApplication::clipboard()->clear();
    QSize viewSize;
    QStringList entries;
    openChart([&](QDialog* window) {
        auto* view = window->findChild<QChartView*>("MSChart1");
        // The copy is expected in device pixels: a view of 600 by 400 at ratio 2 gives 1200 by
        // 800.
        viewSize = view->size() * view->devicePixelRatio();
        if (byMenu) {
            entries = chooseFromContextMenu(view->viewport(), "Copy image").entries;
        } else {
            QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        }
    });
    if (byMenu) {
        QCOMPARE(entries, (QStringList{"Copy image", "Save image as…"}));
    }
    // Taken after the window has closed, so the copy must outlive it. The size is compared first:
    // an empty clipboard gives a null image, which fails there before any pixel is read.
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), viewSize);
    // A chart, not an empty picture: more than one colour.
    QVERIFY(copied.pixel(0, 0) != copied.pixel(copied.width() / 2, copied.height() / 2) ||
            copied.pixel(0, 0) != copied.pixel(copied.width() / 3, copied.height() / 3));
}

// A name without a suffix becomes a PNG; an SVG suffix is recognised in either case and kept as
// typed.
void TestTqGraph::saveImageWritesPngOrSvg_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("PNG, the suffix added") << "chart"
                                           << "chart.png";
    QTest::newRow("SVG") << "drawing.svg"
                         << "drawing.svg";
    QTest::newRow("SVG, upper case") << "DRAWING.SVG"
                                     << "DRAWING.SVG";
}

void TestTqGraph::saveImageWritesPngOrSvg() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    fillHandOver(3, 25);
    const QString path = m_folder.filePath(written);
    // The rows share a folder, and where file names ignore case the two SVG rows mean the same
    // file; removing it ensures that the content read below was written by this row.
    QFile::remove(path);
    QSize viewSize;
    QStringList saveDialogs;
    QList<int> messages;
    openChart([&, this](QDialog* window) {
        auto* view = window->findChild<QChartView*>("MSChart1");
        viewSize = view->size();
        // The dialog is given the typed name, while the check below opens the expected one, so an
        // added suffix is tested too.
        const MenuChoice choice = chooseFromContextMenu(view->viewport(), "Save image as…",
                                                        {typeFileName(m_folder.filePath(typed))});
        saveDialogs = choice.dialogs;
        messages = choice.messages;
    });
    QCOMPARE(saveDialogs, QStringList{"SaveImageDialog"});
    QCOMPARE(messages, QList<int>());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray content = file.readAll();
    if (written.endsWith("png")) {
        QImage image;
        QVERIFY(image.loadFromData(content, "PNG"));
        // Compared in logical pixels, unlike the clipboard test, which scales the view's size up.
        QCOMPARE(image.size() / image.devicePixelRatio(), viewSize);
    } else {
        // The SVG must be a real drawing: paths, no embedded bitmap, and headings and labels kept
        // as searchable text. Twenty-five rows of 1000·r end at $25,000.
        QVERIFY(content.contains("<svg"));
        QVERIFY(content.contains("<path"));
        QVERIFY(!content.contains("<image"));
        QVERIFY(content.contains("Growth over 25 Years"));
        QVERIFY(content.contains("$25,000"));
    }
}

// On Linux no file can be created directly under /proc, whatever the user's rights, so the save
// fails after the dialog has accepted the name.
void TestTqGraph::unwritableImageShowsAMessage() {
    fillHandOver(3, 2);
    QList<int> messages;
    const Opening opening = openChart([&messages](QDialog* window) {
        messages = chooseFromContextMenu(window->findChild<QChartView*>("MSChart1")->viewport(),
                                         "Save image as…", {typeFileName("/proc/chart.png")})
                       .messages;
    });
    QCOMPARE(messages, QList<int>{45});
    // The save dialog is recorded by the menu's own script, so only the chart window is listed
    // here.
    QCOMPARE(opening.seen, QStringList{"TqGraph"});  // the window stays
}

void TestTqGraph::failedImageKeepsTheEarlierOne_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "chart.png";
    QTest::newRow("SVG") << "chart.svg";
}

// The file system is full: the earlier image stays as it was, and message 45 tells it.
void TestTqGraph::failedImageKeepsTheEarlierOne() {
    QFETCH(QString, name);
    if (!s_privateMounts) {
        QSKIP("this system gives the test no mount namespace of its own");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid() && PrivateMounts::mountSmall(folder.path(), 16));
    const QString path = folder.filePath(name);
    const QByteArray earlier = "the earlier image";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    QFile filler(folder.filePath("filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    filler.write(QByteArray(15 * 1024, 'x'));
    filler.close();

    fillHandOver(3, 25);
    QList<int> messages;
    openChart([&](QDialog* window) {
        messages = chooseFromContextMenu(window->findChild<QChartView*>("MSChart1")->viewport(),
                                         "Save image as…", {typeNameOfFileToReplace(path)})
                       .messages;
    });
    QCOMPARE(messages, QList<int>{45});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
    QVERIFY(PrivateMounts::unmount(folder.path()));
}

// Supplies a main with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTqGraph)
#include "tst_tq_graph.moc"
