#include <QTest>

#include "../support/csv_reader.h"
#include "core/dates.h"
#include "../support/fund_fixtures.h"
#include "funds/current_value.h"
#include "funds/record_listing.h"
#include "funds/records_display.h"
#include "funds/report_csv.h"
#include "state/program_state.h"

namespace {
using T = TransactionType;

const QString QuotedName = QStringLiteral("Bonds, \"Short\" Term");

// Three funds, one with a comma and quotes in its name, with records of every type.
void fillDatabase(FundDatabase& database) {
    database.reset();
    addFunds(database, {QuotedName, "Growth & Income", "Metals"});
    for (const TransactionRecord& record : {
             enteredRecord(1, T::Bought, QDate(2024, 1, 5), 10, 100, 50),
             enteredRecord(1, T::CashDividend, QDate(2024, 6, 30), 0, 0, 0, 12.34),
             enteredRecord(1, T::Sold, QDate(2025, 2, 1), 12.3456, 40, 9.99),
             enteredRecord(2, T::Bought, QDate(2023, 3, 15), 1234.5678, 3.3333, 19.95),
             enteredRecord(2, T::DividendShares, QDate(2024, 3, 15), 20, 10),
             enteredRecord(2, T::UnitFee, QDate(2024, 12, 31), 10, 5),
             enteredRecord(3, T::Bought, QDate(2022, 9, 9), 0.5, 20000, 25),
             enteredRecord(3, T::FeeCash, QDate(2023, 9, 9), 0, 0, 15),
         }) {
        QVERIFY(database.addRecord(record));
    }
}

QList<QStringList> readBack(const QString& csvText) {
    const std::optional<QList<QStringList>> csv = readCsv(csvText);
    if (!csv || csv->isEmpty()) {
        qWarning() << "not CSV:" << csvText;
        return {};
    }
    for (const QStringList& row : *csv) {
        if (row.size() != csv->constFirst().size()) {
            qWarning() << "a row of another length:" << row;
            return {};
        }
    }
    return *csv;
}

bool isRecordLine(const QString& line) {
    for (const T type : TransactionTypesInListOrder) {
        if (line.startsWith(shortNameOf(type))) {
            return true;
        }
    }
    return false;
}

}  // namespace

class TestManagerCsv : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordsHaveTheReportsFigures_data();
    void recordsHaveTheReportsFigures();
    void currentValueHasTheReportsFigures();
};

void TestManagerCsv::recordsHaveTheReportsFigures_data() {
    QTest::addColumn<int>("activeFund");
    QTest::newRow("the fund with a comma and quotes") << 1;
    QTest::newRow("one fund") << 2;
    QTest::newRow("all funds") << int(FundDatabase::AllRecordsRow);
}

void TestManagerCsv::recordsHaveTheReportsFigures() {
    QFETCH(int, activeFund);
    FundDatabase database;
    fillDatabase(database);
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QStringList report = DisplayFundRecords(database, activeFund, locale).split(LineBreak);
    const QList<QStringList> csv = readBack(recordsDisplayCsv(database, activeFund));
    QVERIFY(!csv.isEmpty());
    QCOMPARE(csv.constFirst().first(), QString("Fund"));

    // Record lines, in the report's order, and the fund each belongs to.
    QList<QStringList> csvRows = csv.mid(1);
    int row = 0;
    QString fund;
    QList<double> fundSums(6, 0.0);
    for (qsizetype i = 0; i < report.size(); ++i) {
        const QString& line = report[i];
        // A fund's name comes after the headings' rule, or after the rule and empty line that
        // end the fund before it.
        const bool afterRule =
            (i >= 1 && report[i - 1].startsWith(u'_')) ||
            (i >= 2 && report[i - 1].isEmpty() && report[i - 2].startsWith(u'_'));
        if (afterRule && !line.isEmpty() && !line.startsWith("Total")) {
            fund = line;
            fundSums.fill(0.0);
        }
        if (isRecordLine(line)) {
            QVERIFY2(row < csvRows.size(), qPrintable(line));
            const QStringList& fields = csvRows[row++];
            QCOMPARE(fields[0].left(40), fund);
            const QDate date = QDate::fromString(fields[2], Qt::ISODate);
            QCOMPARE(FormatPattern(date, "Short Date", locale), line.mid(10, 10).trimmed());
            const QList<double> figures = csvRowFigures(fields);
            QVERIFY2(sameToTheCent(figures, reportTableFigures(line.mid(20)).value(0)),
                     qPrintable(fields.join(u',') + " against " + line));
            for (int column = 0; column < 6; ++column) {
                fundSums[column] += figures.value(column);
            }
        }
        if (line.startsWith("Total:")) {
            // The totals line sums the shares, fees, dividend shares, cash dividend and book
            // value of the fund's records.
            const QList<double> totals = reportTableFigures(line).value(0);
            QVERIFY2(sameToTheCent(fundSums.mid(1), totals), qPrintable(line));
        }
    }
    QCOMPARE(row, csvRows.size());
    QVERIFY(row > 0);
}

void TestManagerCsv::currentValueHasTheReportsFigures() {
    FundDatabase database;
    fillDatabase(database);
    MoneyTable table(ManagerState::FundValueRows, ManagerState::FundValueColumns);
    table.at(1, FundValues::Price) = Money::fromDouble(12.3456);
    table.at(2, FundValues::Price) = Money::fromDouble(1300.1);
    table.at(3, FundValues::Price) = Money::fromDouble(0.4321);
    ChartHandOver chart;
    QString report;
    QCOMPARE(calculateCurrentValues(database, table, chart, report), Message::None);
    const QList<QStringList> csv = readBack(currentValueCsv(database, table));
    QCOMPARE(csv.size(), 1 + database.fundCount() + 1);
    QCOMPARE(csv[1][0], QuotedName);
    const QStringList lines = report.split(LineBreak);
    const QList<QList<double>> shown = reportTableFigures(report);
    QCOMPARE(shown.size(), csv.size() - 1);
    for (int row = 1; row < csv.size(); ++row) {
        if (row <= database.fundCount()) {
            QVERIFY(lines.contains(csv[row][0]));  // the name line above the figures
        } else {
            QCOMPARE(csv[row][0], QString("Total"));
            QVERIFY(csv[row][3].isEmpty());  // no price for the totals
        }
        QVERIFY2(sameToTheCent(csvRowFigures(csv[row]), shown[row - 1]),
                 qPrintable(csv[row].join(u',')));
    }
}

QTEST_APPLESS_MAIN(TestManagerCsv)
#include "tst_manager_csv.moc"
