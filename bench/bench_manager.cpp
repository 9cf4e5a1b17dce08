// The investment manager at capacity (18 funds, 600 records of every type), each action beside its
// floor, the cost of showing what it shows, alternately in the same run (offscreen unless
// QT_QPA_PLATFORM says otherwise):
// - the "&Display all funds" click until DDResults shows the listing, beside the same listing put
//   straight into DDResults and painted;
// - the current value's "&Calculate" click until CVResults shows the report, the same way;
// - a record stored by "&Add Record", the 600th, with its re-sort, until EResults lists its fund,
//   beside the same listing put into EResults;
// - opening the database file until "Add - edit records" shows it, from the Display data page,
//   beside that page painted again as it stands.
// Also the file's reading and writing, the date sort and the two report texts alone, beside the
// floor of the action they belong to. `--runs N` sets the number of runs of each (default 200),
// `--only TEXT` runs only the lines whose name contains TEXT. Fails when an action costs more
// than 1.5 times its floor.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <limits>

#include "beside_floor.h"
#include "capacity_database.h"
#include "funds/current_value.h"
#include "funds/fund_database.h"
#include "funds/records_display.h"
#include "funds/tqd_file.h"
#include "state/program_state.h"
#include "ui/manager/tq_management.h"
#include "ui/widgets/input_field.h"

namespace {

constexpr int EntryTab = 2, DisplayTab = 3, CurrentValueTab = 4;
// The parts of an action are shown beside its floor for where the time goes, not held to it.
constexpr double NoLimit = std::numeric_limits<double>::infinity();

void setPrices(MoneyTable& table) {
    for (int k = 1; k <= FundDatabase::MaxFunds; ++k) {
        table.at(k, FundValues::Price) = Money::fromRaw(150000 + k * 2500);
    }
}

// The text a report box shows, with the line breaks the report was built with.
QString shownText(const QPlainTextEdit& box) {
    return box.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// The manager window on screen and active, so that focus moves and boxes are left in it.
bool activate(TqManagement& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    paintPending();
    return true;
}

void showTab(TqManagement& window, int tab) {
    window.findChild<QTabWidget*>("SSTab2")->setCurrentIndex(tab);
    paintPending();
}

// The floor of a page: the page painted again as it stands.
[[gnu::noinline]] void paintAgain(QWidget* page) {
    page->update();
    paintPending();
}

struct ReportClick {
    const char* what;
    int tab;
    const char* button;
    const char* box;
    int reportLines;  // blocks of the report box, to check the report was shown
};

BesideFloor timeReportClick(int runs, TqManagement& window, const ReportClick& click) {
    showTab(window, click.tab);
    if (click.tab == CurrentValueTab) {
        setPrices(programState().manager.fundValueTable);
    }
    auto* results = window.findChild<QPlainTextEdit*>(click.box);
    auto* button = window.findChild<QPushButton*>(click.button);
    clickAndPaint(button, results);
    const QString text = shownText(*results);
    const BesideFloor timing = timeBesideFloor(
        runs, [&](int) { clickAndPaint(button, results); },
        [&](int) { showAndPaint(results, text); });
    if (results->document()->blockCount() != click.reportLines || shownText(*results) != text) {
        std::printf("%s: the report box does not show the whole report\n", click.what);
        return {};
    }
    return timing;
}

// Opening the file, from the Display data page, until "Add - edit records" shows it.
[[gnu::noinline]] void openAndPaint(TqManagement& window, const QString& path) {
    window.openFile(path);
    paintPending();
}

struct OpenTimings {
    BesideFloor open, read, write;
};

OpenTimings timeOpenFile(int runs, TqManagement& window, const QString& path) {
    auto* tabs = window.findChild<QTabWidget*>("SSTab2");
    auto* records = window.findChild<QLabel*>("ENumRec");
    showTab(window, DisplayTab);
    openAndPaint(window, path);
    if (tabs->currentIndex() != EntryTab || records->text() != "Records:  600") {
        std::printf("Opening the file did not show its records\n");
        return {};
    }
    auto showFloor = [&](int) { paintAgain(tabs); };
    OpenTimings timings;
    timings.open = timeBesideFloor(
        runs, [&](int) { openAndPaint(window, path); }, showFloor,
        [&](int) { showTab(window, DisplayTab); });
    if (tabs->currentIndex() != EntryTab || records->text() != "Records:  600") {
        std::printf("Opening the file did not show the same page each time\n");
        return {};
    }
    FundDatabase read;
    timings.read = timeBesideFloor(
        runs, [&](int) { (void)readTqdFile(path, read); }, showFloor);
    QTemporaryDir folder;
    const QString copy = folder.filePath("Copy.TQD");
    timings.write = timeBesideFloor(
        runs, [&](int) { (void)writeTqdFile(copy, read); }, showFloor);
    return timings;
}

// Chooses `item` in a list as the user does, from its popup.
void choose(QComboBox* list, const QString& item) {
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QRect cell = view->visualRect(view->model()->index(list->findText(item), 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

struct StoreTimings {
    BesideFloor store, sort;
};

// The 600th record, a purchase of the first fund dated among its others, stored by "&Add Record"
// until EResults lists the fund again.
StoreTimings timeStoreRecord(int runs, TqManagement& window) {
    FundDatabase almostFull;
    fillToCapacity(almostFull, FundDatabase::MaxRecords - 1);
    fundDatabase() = almostFull;
    showTab(window, DisplayTab);
    showTab(window, EntryTab);
    if (!activate(window)) {
        return {};
    }
    const QString fund = fundDatabase().fundName(1);
    choose(window.findChild<QComboBox*>("EFunds"), fund);
    if (!activate(window)) {
        return {};
    }
    auto* types = window.findChild<QComboBox*>("ETransType");
    auto* date = window.findChild<InputField*>("EInDate");
    auto* add = window.findChild<QPushButton*>("EAddaRec");
    auto* results = window.findChild<QPlainTextEdit*>("EResults");
    auto typeEntry = [&](int) {
        fundDatabase() = almostFull;
        choose(types, "Bought");
        (void)activate(window);
        date->setFocus();
        QTest::keyClicks(date, "3/7/2000");
        for (const char* figure : {"12.5", "80", "9.95"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), figure);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        paintPending();
    };
    typeEntry(0);
    clickAndPaint(add, results);
    const QString text = shownText(*results);
    if (fundDatabase().recordCount() != FundDatabase::MaxRecords || !text.contains("3/7/2000")) {
        std::printf("Add Record did not store the 600th record\n");
        return {};
    }
    auto showFloor = [&](int) { showAndPaint(results, text); };
    StoreTimings timings;
    timings.store = timeBesideFloor(
        runs, [&](int) { clickAndPaint(add, results); }, showFloor, typeEntry);
    if (fundDatabase().recordCount() != FundDatabase::MaxRecords || shownText(*results) != text) {
        std::printf("Add Record did not store the record each time\n");
        return {};
    }
    FundDatabase unsorted;
    fillToCapacity(unsorted, FundDatabase::MaxRecords, Dates::Scrambled);
    FundDatabase sorted;
    timings.sort = timeBesideFloor(
        runs, [&](int) { SortRecordsByDate(sorted); }, showFloor,
        [&](int) { sorted = unsorted; });  // scrambled again, untimed
    return timings;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);  // never reads the user's own settings
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    const int runs = runsArgument(app.arguments(), 200);
    const QString only = onlyArgument(app.arguments());
    bool withinLimits = true;
    auto print = [&](const char* what, const std::function<BesideFloor()>& time) {
        if (QString(what).contains(only)) {
            withinLimits = printBesideFloor(what, time()) && withinLimits;
        }
    };
    std::printf("median of %d runs each, the floor showing the same text in the report box:\n",
                runs);

    QTemporaryDir folder;
    const QString path = folder.filePath("Full.TQD");
    {
        FundDatabase full;
        fillToCapacity(full);
        if (!writeTqdFile(path, full)) {
            std::printf("the database file could not be written\n");
            return 1;
        }
    }
    TqManagement window;
    window.show();
    if (!activate(window)) {
        return 1;
    }

    if (QString("Open file").contains(only) || only.isEmpty()) {
        fillToCapacity(fundDatabase());  // the Display data page shows only with records
        const OpenTimings open = timeOpenFile(runs, window, path);
        withinLimits = printBesideFloor("Open file, 600 records, until tab 2 shows", open.open) &&
                       withinLimits;
        printBesideFloor("  of which: the file read alone", open.read, NoLimit);
        printBesideFloor("  saving it: the file written alone", open.write, NoLimit);
    }
    // Headings, 600 records, six more lines for each fund, the grand total, the empty end.
    const ReportClick listing = {"Display all funds, 600 records, click", DisplayTab, "DDisplall",
                                 "DDResults", 3 + 600 + 18 * 6 + 1 + 1};
    // Headings, three lines for each fund, rule, totals, the empty end.
    const ReportClick value = {"Current value, 18 funds, Calculate click", CurrentValueTab,
                               "CVCalc", "CVResults", 3 + 18 * 3 + 2 + 1};
    fillToCapacity(fundDatabase());
    print(listing.what, [&] { return timeReportClick(runs, window, listing); });
    if (QString(listing.what).contains(only)) {
        const QString text = DisplayFundRecords(fundDatabase(), FundDatabase::AllRecordsRow);
        auto* box = window.findChild<QPlainTextEdit*>(listing.box);
        const BesideFloor alone = timeBesideFloor(
            runs,
            [&](int) { (void)DisplayFundRecords(fundDatabase(), FundDatabase::AllRecordsRow); },
            [&](int) { showAndPaint(box, text); });
        printBesideFloor("  of which: the listing text alone", alone, NoLimit);
    }
    print(value.what, [&] { return timeReportClick(runs, window, value); });
    if (QString("Add Record").contains(only) || only.isEmpty()) {
        const StoreTimings store = timeStoreRecord(runs, window);
        withinLimits = printBesideFloor("Add Record, the 600th, with its re-sort", store.store) &&
                       withinLimits;
        printBesideFloor("  of which: SortRecordsByDate of 600 records alone", store.sort, NoLimit);
    }
    fundDatabase().reset();
    return withinLimits ? 0 : 1;
}
