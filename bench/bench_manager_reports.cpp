// Time of the investment manager's two reports at capacity: the all-funds listing of 18 funds and
// 600 records, and the current value of 18 funds. Measures each report text alone, and the whole
// button click ("&Display all funds", "&Calculate") until the report box shows it, repaint
// included (offscreen unless QT_QPA_PLATFORM says otherwise). `--runs N` sets the number of timed
// runs (default 200). Prints the median and the slowest run; fails when any run takes a frame
// (16 ms) or more.

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "manager/current_value.h"
#include "manager/fund_database.h"
#include "manager/records_display.h"
#include "manager/tq_management.h"
#include "state/program_state.h"

namespace {

constexpr double FrameBudgetMs = 16.0;
constexpr int DisplayTab = 3, CurrentValueTab = 4;

struct Timing {
    double medianMs;
    double slowestMs;
};

Timing timeRuns(int runs, const std::function<void()>& action) {
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        action();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

bool report(const char* what, const Timing& timing) {
    std::printf("%-52s median %7.3f ms, slowest %7.3f ms\n", what, timing.medianMs,
                timing.slowestMs);
    return timing.medianMs >= 0 && timing.slowestMs < FrameBudgetMs;
}

// 18 funds of 33 or 34 records each, every type among them, in date order.
void fillToCapacity(FundDatabase& database) {
    database.reset();
    for (int k = 1; k <= FundDatabase::MaxFunds; ++k) {
        database.addFund(QStringLiteral("Fund %1 Growth and Income").arg(k, 2, 10, QChar('0')));
    }
    const TransactionType types[] = {TransactionType::Bought, TransactionType::DividendShares,
                                     TransactionType::Bought, TransactionType::CashDividend,
                                     TransactionType::Sold,   TransactionType::FeeCash,
                                     TransactionType::UnitFee};
    for (int r = 0; r < FundDatabase::MaxRecords; ++r) {
        const TransactionType type = types[r % 7];
        const bool cashOnly =
            type == TransactionType::CashDividend || type == TransactionType::FeeCash;
        const Money price = cashOnly ? Money() : Money::fromRaw(100000 + r * 1237);
        const Money entered = cashOnly ? Money() : Money::fromRaw(20000 + r * 331);
        const Money fees = type == TransactionType::FeeCash || type == TransactionType::Bought
                               ? Money::fromRaw(99500)
                               : Money();
        const Money cash = type == TransactionType::CashDividend ? Money::fromRaw(452500) : Money();
        const StoredAmounts stored = storedAmountsOf(type, price, entered, fees, cash);
        database.loadRecord({
            .fundNumber = std::int16_t(r % FundDatabase::MaxFunds + 1),
            .sharePrice = price,
            .shares = stored.shares,
            .fees = fees,
            .cashDividend = cash,
            .bookValue = stored.bookValue,
            .type = type,
            .tradeDate = QDate(1995, 1, 1).addDays(r * 5),
        });
    }
}

void setPrices(MoneyTable& table) {
    for (int k = 1; k <= FundDatabase::MaxFunds; ++k) {
        table.at(k, FundValues::Price) = Money::fromRaw(150000 + k * 2500);
    }
}

// One click on the page's button, timed until the report box shows the report.
Timing timeClick(int runs, TqManagement& window, int tab, const char* button, const char* box,
                 int reportLines) {
    window.findChild<QTabWidget*>("SSTab2")->setCurrentIndex(tab);
    if (tab == CurrentValueTab) {
        setPrices(programState().manager.fundValueTable);
    }
    auto* results = window.findChild<QPlainTextEdit*>(box);
    auto* click = window.findChild<QPushButton*>(button);
    const Timing timing = timeRuns(runs, [&] {
        QTest::mouseClick(click, Qt::LeftButton);
        results->viewport()->repaint();
    });
    if (results->document()->blockCount() != reportLines) {
        std::printf("%s: the report box does not show the whole report\n", button);
        return {-1, -1};
    }
    return timing;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    int runs = 200;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf("--runs"); at >= 0 && at + 1 < arguments.size()) {
        runs = std::max(1, arguments.at(at + 1).toInt());
    }

    bool fast = true;
    {
        FundDatabase database;
        fillToCapacity(database);
        qsizetype size = 0;
        fast = report("All funds, 600 records: report text",
                      timeRuns(
                          runs,
                          [&] {
                              size =
                                  DisplayFundRecords(database, FundDatabase::AllRecordsRow).size();
                          })) &&
               fast;
        std::printf("%-52s %lld characters\n", "All funds, 600 records: report size",
                    static_cast<long long>(size));
        MoneyTable table(ManagerState::FundValueRows, ManagerState::FundValueColumns);
        setPrices(table);
        ChartHandOver chart;
        QString text;
        fast =
            report("Current value, 18 funds: calculation and report text",
                   timeRuns(runs, [&] { calculateCurrentValues(database, table, chart, text); })) &&
            fast;
    }

    TqManagement window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    fillToCapacity(fundDatabase());
    // Headings, 600 records, six more lines for each fund, the grand total, the empty end.
    fast = report("Display all funds click until DDResults shows it",
                  timeClick(runs, window, DisplayTab, "DDisplall", "DDResults",
                            3 + 600 + 18 * 6 + 1 + 1)) &&
           fast;
    // Headings, three lines for each fund, rule, totals, the empty end.
    fast = report("Calculate click until CVResults shows it",
                  timeClick(runs, window, CurrentValueTab, "CVCalc", "CVResults",
                            3 + 18 * 3 + 2 + 1)) &&
           fast;
    fundDatabase().reset();
    return fast ? 0 : 1;
}
