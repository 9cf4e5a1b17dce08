// Saving the reports as text and their tables as CSV from the report boxes' menu and shortcuts,
// in the calculator window and on the manager's Display data and Current value tabs.
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "../support/fund_fixtures.h"
#include "../support/csv_reader.h"
#include "../support/dialog_steps.h"
#include "../support/manager_driver.h"
#include "../support/workspace_driver.h"
#include "funds/fund_database.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"

namespace {

constexpr int DisplayTab = 3, CurrentValueTab = 4;
const QString QuotedName = QStringLiteral("Bonds, \"Short\" Term");

QString today() {
    return QDate::currentDate().toString(Qt::ISODate);
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a box shows, each line ended by a line feed.
QByteArray shownWithLineFeeds(const QPlainTextEdit& box) {
    const QString text = box.toPlainText();
    return (text.endsWith(u'\n') ? text : text + u'\n').toUtf8();
}

// Every CSV row holds the figures of the report's table line in the same place, to the cent.
void verifyTableOfReport(const QByteArray& csvBytes, const QString& report) {
    const std::optional<QList<QStringList>> csv = readCsv(QString::fromUtf8(csvBytes));
    QVERIFY2(csv.has_value() && csv->size() > 1, csvBytes.constData());
    const QList<QList<double>> lines = reportTableFigures(report);
    QCOMPARE(lines.size(), csv->size() - 1);
    for (int row = 1; row < csv->size(); ++row) {
        QList<double> figures = csvRowFigures(csv->at(row));
        if (csv->constFirst().constFirst() == u"Comparison") {
            figures.removeFirst();
        }
        const QList<double>& shown = lines[row - 1];
        QVERIFY2(sameToTheCent(figures, shown.mid(shown.size() - figures.size())),
                 qPrintable(csv->at(row).join(u',')));
    }
}

// Shortcuts work in the active window only, and a closed dialog leaves none active.
void activate(QWidget* box) {
    box->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box->window()));
    box->setFocus();
}

}  // namespace

class TestReportExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void calculatorReportSaved_data();
    void calculatorReportSaved();
    void nothingToSaveIsTold();
    void managerTablesKeepTheNames();
    void failedSaveIsTold();

private:
    QTemporaryDir m_folder;
};

void TestReportExport::initTestCase() {
    WorkspaceDriver::useTestSettings();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_folder.isValid());
}

void TestReportExport::calculatorReportSaved_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("caption");
    // Whether the report lists its table in lines of figures; the mortgage blocks give each
    // figure after its label (their CSV is compared with them in tst_calculator_csv).
    QTest::addColumn<bool>("lined");
    QTest::newRow("pension growth") << WorkspaceDriver::PensionGrowthTab << "PG"
                                    << "Pension growth" << true;
    QTest::newRow("mortgage tables, no table") << WorkspaceDriver::MortgageTablesTab << "MT"
                                               << "Mortgage tables" << false;
    QTest::newRow("invested growth") << WorkspaceDriver::InvestedGrowthTab << "IG"
                                     << "Invested growth" << true;
    QTest::newRow("retired income") << WorkspaceDriver::RetiredIncomeTab << "RI"
                                    << "Retired income" << true;
    QTest::newRow("compound gain") << WorkspaceDriver::CompoundGainTab << "CG"
                                   << "Compound gain" << true;
    QTest::newRow("capital required") << WorkspaceDriver::CapitalRequiredTab << "CR"
                                      << "Capital required" << true;
}

// The text as Results shows it from the menu; the table from its shortcut, under names that say
// which calculator and day they are of.
void TestReportExport::calculatorReportSaved() {
    QFETCH(int, tab);
    QFETCH(QString, prefix);
    QFETCH(QString, caption);
    QFETCH(bool, lined);
    WorkspaceDriver driver;
    QVERIFY(driver.open());
    driver.clickTab(tab);
    driver.click(prefix + "Calculate");
    auto* results = driver.control<QPlainTextEdit>("Results");
    QVERIFY(!results->toPlainText().isEmpty());

    const QString textPath = m_folder.filePath(prefix + ".txt");
    QString proposed;
    QStringList offered;
    {
        DialogScript script({enterFileName(textPath, &proposed)});
        offered = chooseFromReportMenu(results, "ReportSaveText");
        QCOMPARE(script.seen, QStringList{"TextFileDialog"});
        QCOMPARE(script.messages, QList<int>{int(Message::SavedAs)});
    }
    QCOMPARE(proposed, caption + ' ' + today() + ".txt");
    const QByteArray text = contentsOf(textPath);
    QCOMPARE(text, shownWithLineFeeds(*results));
    QVERIFY(!text.contains('\r'));
    for (const char* entry :
         {"ReportPrint", "ReportPreview", "ReportSavePdf", "ReportSaveText", "ReportExportCsv"}) {
        QVERIFY2(offered.contains(entry), qPrintable(offered.join(", ")));
    }

    const QString csvPath = m_folder.filePath(prefix + ".csv");
    DialogScript script({enterFileName(csvPath, &proposed)});
    activate(results);
    QTest::keyClick(results, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(script.seen, QStringList{"CsvFileDialog"});
    QCOMPARE(proposed, caption + ' ' + today() + ".csv");
    if (lined) {
        verifyTableOfReport(contentsOf(csvPath), programState().work.reportTexts[1]);
    } else {
        const std::optional<QList<QStringList>> csv =
            readCsv(QString::fromUtf8(contentsOf(csvPath)));
        QVERIFY(csv.has_value());
        QCOMPARE(csv->size(), 2);  // the header and the one comparison
    }
}

// An empty box, or a help text, has nothing to save: the shortcut says so as Print does.
void TestReportExport::nothingToSaveIsTold() {
    WorkspaceDriver driver;
    QVERIFY(driver.open());
    driver.clickTab(WorkspaceDriver::PensionGrowthTab);
    auto* results = driver.control<QPlainTextEdit>("Results");
    QStringList offered;
    {
        DialogScript script;
        offered = chooseFromReportMenu(results, "ReportSaveText");
        activate(results);
        QTest::keyClick(results, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(script.messages, QList<int>{int(Message::NoDataToPrintCalculate)});
        QCOMPARE(script.seen, QStringList());
    }
    QVERIFY2(!offered.contains("ReportSaveText") && !offered.contains("ReportPrint"),
             qPrintable(offered.join(", ")));

    driver.click("PGHelp");
    DialogScript script;
    offered = chooseFromReportMenu(results, "ReportExportCsv");
    QVERIFY(offered.contains("ReportSaveText") && !offered.contains("ReportExportCsv"));
    activate(results);
    QTest::keyClick(results, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(script.messages, QList<int>{int(Message::NoTableToExport)});
}

// The records and the current values as CSV keep a fund name with a comma and quotes whole.
void TestReportExport::managerTablesKeepTheNames() {
    ManagerDriver driver;
    QVERIFY(driver.open());
    // As typed into the entry page: a database file cannot keep the quotes, a CSV file can.
    FundDatabase& database = fundDatabase();
    addFunds(database, {QuotedName, "Zinc & Copper"});
    QVERIFY(database.addRecord(
        enteredRecord(1, TransactionType::Bought, QDate(2024, 2, 29), 12.5, 80, 9.95)));
    QVERIFY(database.addRecord(
        enteredRecord(2, TransactionType::Bought, QDate(2025, 7, 1), 3.25, 1000, 0)));
    database.setChangedFlag(0);

    driver.clickTab(DisplayTab);
    driver.click("DDisplall");
    auto* records = driver.control<QPlainTextEdit>("DDResults");
    const QString recordsPath = m_folder.filePath("records.csv");
    {
        DialogScript script({enterFileName(recordsPath)});
        chooseFromReportMenu(records, "ReportExportCsv");
        QCOMPARE(script.messages, QList<int>{int(Message::SavedAs)});
    }
    const std::optional<QList<QStringList>> listed =
        readCsv(QString::fromUtf8(contentsOf(recordsPath)));
    QVERIFY(listed.has_value());
    QCOMPARE(listed->size(), 3);
    QCOMPARE(listed->at(1).constFirst(), QuotedName);
    QCOMPARE(listed->at(1).at(2), QString("2024-02-29"));

    driver.clickTab(CurrentValueTab);
    activate(driver.window());
    for (const auto& [row, price] : {std::pair{0, "13.1"}, {1, "3.3"}}) {
        auto* box = driver.control<QLineEdit>("CVInPrice_" + QString::number(row));
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, price);
        QTest::keyClick(box, Qt::Key_Return);
    }
    {
        DialogScript script;
        driver.click("CVCalc");
        QCOMPARE(script.messages, QList<int>());
    }
    auto* values = driver.control<QPlainTextEdit>("CVResults");
    QVERIFY(!values->toPlainText().isEmpty());
    const QString valuesPath = m_folder.filePath("values.csv");
    {
        DialogScript script({enterFileName(valuesPath)});
        activate(values);
        QTest::keyClick(values, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(script.messages, QList<int>{int(Message::SavedAs)});
    }
    const QByteArray valuesCsv = contentsOf(valuesPath);
    QCOMPARE(readCsv(QString::fromUtf8(valuesCsv))->at(1).constFirst(), QuotedName);
    verifyTableOfReport(valuesCsv, values->toPlainText());
}

// A file that cannot be written is told with the system's reason, and nothing is left there.
void TestReportExport::failedSaveIsTold() {
    WorkspaceDriver driver;
    QVERIFY(driver.open());
    driver.clickTab(WorkspaceDriver::CapitalRequiredTab);
    driver.click("CRCalculate");
    const QString path = m_folder.filePath("gone/report.txt");
    DialogScript script({enterFileName(path)});
    chooseFromReportMenu(driver.control<QPlainTextEdit>("Results"), "ReportSaveText");
    QCOMPARE(script.messages, QList<int>{int(Message::ExportFailed)});
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestReportExport)
#include "tst_report_export.moc"
