#include <QTest>

#include "core/number_patterns.h"
#include "funds/entry_help.h"
#include "funds/fund_database.h"
#include "funds/manager_session.h"
#include "state/program_state.h"

class TestManagerSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void currentValuesKeepTypedPrices_data();
    void currentValuesKeepTypedPrices();
    void currentValuesEmptyComputedColumns();
    void helpShowsTodayInSampleLines_data();
    void helpShowsTodayInSampleLines();
};

namespace {
constexpr int PriceColumn = 2;

// Gives a reference into the shared program state, so a cell assigned through it is the one
// prepareCurrentValues finds.
MoneyTable& valueTable() {
    return programState().manager.fundValueTable;
}
}  // namespace

void TestManagerSession::init() {
    startManagerSession();
    FundDatabase& database = fundDatabase();
    database.addFund("Alpha");
    database.addFund("Bond");
    database.addFund("Cedar");
}

void TestManagerSession::currentValuesKeepTypedPrices_data() {
    QTest::addColumn<QString>("firstPrice");
    QTest::addColumn<int>("changedFlag");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("prices typed, records unchanged")
        << "12.5" << 0 << QStringList{"12.5000", "1,234.0001", ".0000"};
    // The prices are the same as in the row above, but a changed flag of 1 makes all of them come
    // back as zero.
    QTest::newRow("records changed since the save")
        << "12.5" << 1 << QStringList{".0000", ".0000", ".0000"};
    // The first fund's price decides for the whole table: with 0 there, the 1234.0001 typed for
    // the second fund is cleared as well.
    QTest::newRow("first fund without a price")
        << "0" << 0 << QStringList{".0000", ".0000", ".0000"};
}

void TestManagerSession::currentValuesKeepTypedPrices() {
    QFETCH(QString, firstPrice);
    QFETCH(int, changedFlag);
    QFETCH(QStringList, shown);
    valueTable().at(1, PriceColumn) = Money::fromDouble(firstPrice.toDouble());
    valueTable().at(2, PriceColumn) = Money::fromDouble(1234.0001);
    fundDatabase().setChangedFlag(std::int16_t(changedFlag));

    QCOMPARE(prepareCurrentValues(fundDatabase()), shown);
    // The boxes show what the table keeps.
    for (int fund = 1; fund <= 3; ++fund) {
        QCOMPARE(FormatPattern(valueTable().at(fund, PriceColumn), "####,,###.0000"),
                 shown[fund - 1]);
    }
}

void TestManagerSession::currentValuesEmptyComputedColumns() {
    const Money price = Money::fromInteger(20);
    valueTable().at(1, PriceColumn) = price;
    for (int row = 1; row < ManagerState::FundValueRows; ++row) {
        // These are the columns beside PriceColumn. Each cell gets row + column, which is at least
        // 1, so a cell that was not cleared cannot pass for an empty one.
        for (int column : {0, 1, 3, 4, 5, 6}) {
            valueTable().at(row, column) = Money::fromInteger(row + column);
        }
    }
    prepareCurrentValues(fundDatabase());
    for (int row = 1; row < ManagerState::FundValueRows; ++row) {
        for (int column : {0, 1, 3, 4, 5, 6}) {
            QCOMPARE(valueTable().at(row, column), Money());
        }
    }
    QCOMPARE(valueTable().at(1, PriceColumn), price);
}

void TestManagerSession::helpShowsTodayInSampleLines_data() {
    QTest::addColumn<QString>("today");
    QTest::newRow("month first") << "12/18/2026";
    QTest::newRow("year first") << "2026-12-18";
}

void TestManagerSession::helpShowsTodayInSampleLines() {
    QFETCH(QString, today);
    const QString help = entryHelpText(today);
    QVERIFY(help.endsWith(LineBreak));
    // The final line break is cut off first, because split would otherwise add an empty last entry
    // and the count would be 73.
    const QStringList lines = help.chopped(LineBreak.size()).split(LineBreak);
    QCOMPARE(lines.size(), 72);
    QStringList sampleTypes;
    for (const QString& line : lines) {
        if (line.contains(today)) {
            // The type is centred in 19 characters before the date.
            QCOMPARE(line.indexOf(today), 19);
            sampleTypes << line.left(19).trimmed();
        }
    }
    QCOMPARE(sampleTypes, (QStringList{"Bought", "Sold", "Cash Dividend", "Dividend Shares",
                                       "Fee Cash", "Unit Fee"}));
}

QTEST_GUILESS_MAIN(TestManagerSession)
#include "tst_tq_management_session.moc"
