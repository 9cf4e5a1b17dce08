#include <QTest>

#include "../support/message_numbers.h"
#include "../support/report_lines.h"
#include "calc/mortgage_accelerated.h"
#include "calc/mortgage_tables.h"
#include "core/number_patterns.h"

namespace {

// The block of the defaults paid "Biweekly(acl)", as the tab shows them.
const QString DefaultBlock = crlfJoined({
    "           Conventional Mortgage",
    "Compound interest periods/yr:        Monthly",
    "Principal amount of mortgage:    $100,000.00",
    "Annual interest rate %:                6.500%",
    "Amortization period in years:             25",
    "Monthly principal + interest:        $675.21",
    "Total interest paid:             $102,562.14",
    "",
    "             Accelerated Mortgage",
    "Frequency/type of payment:     Biweekly(acl)",
    "Number of payments each year:             26",
    "Number of days in year used:          365.00",
    "Interest saved v normal mtge:     $21,004.87",
    "No. of years to final payment:         20.68",
    "Each payment, Principal + int:       $337.60",
    "Total interest paid:              $81,557.27",
    "____________________________________________",
    "",
});

// What the defaults' MTCompute leaves on the tab.
MortgageBlockTexts defaultTexts(const QString& symbol = "$") {
    MortgageState mortgage;
    resetMortgage(mortgage);
    MortgageBlockTexts texts;
    texts.compounding = "Monthly";
    texts.frequency = "Biweekly(acl)";
    // Compounding and frequency are set before this call because it reads them. Payment is the
    // unknown, so principal, rate and years are inputs and the payment text comes from the
    // outcome.
    const MortgageOutcome outcome =
        MTCompute(mortgage, {MortgageUnknown::Payment, texts.compounding, texts.frequency}, symbol);
    texts.principal = mortgageMoneyText(mortgage.values[PrincipalValue], symbol);
    texts.rate = mortgageRateText(mortgage.values[RateValue]);
    texts.term = mortgageTermText(mortgage.values[YearsValue]);
    texts.payment = outcome.foundBoxText;
    texts.results = outcome.results;
    return texts;
}

// A failed MTCompute: the payment box shows its zero and every label is empty.
MortgageBlockTexts failedTexts() {
    // Starting from a solved block keeps the principal, the term and both list choices filled, as
    // they are inputs that a failure does not clear.
    MortgageBlockTexts texts = defaultTexts();
    texts.rate = "  .000%";
    texts.payment = "         $.00";
    texts.results = MortgageResultTexts();
    return texts;
}

}  // namespace

class TestMortgageAccelerated : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void defaultBlock();
    void totalsAreCharted_data();
    void totalsAreCharted();
    void failedComputeAppendsEmptyValues();
    void tenthComparisonEndsTheReport();
    void calculateAfterHelpStartsANewReport();
    void helpText();

private:
    // Stands for one press of Calculate. Repeated calls in a test build up one report.
    CalculationOutcome append(const MortgageBlockTexts& texts, const QString& symbol = "$");

    WorkWindowState m_work;
    ChartHandOver m_chart;
};

// QTest runs this before each test function and each data row, so a comparison count never leaks
// from one into the next.
void TestMortgageAccelerated::init() {
    m_work = WorkWindowState();
    m_chart = ChartHandOver();
}

CalculationOutcome TestMortgageAccelerated::append(const MortgageBlockTexts& texts,
                                                   const QString& symbol) {
    return appendMortgageBlock(texts, symbol, m_work, m_chart);
}

void TestMortgageAccelerated::defaultBlock() {
    const CalculationOutcome outcome = append(defaultTexts());

    QCOMPARE(m_work.reportTexts[1], DefaultBlock);
    QCOMPARE(outcome.resultsText, std::optional<QString>(DefaultBlock));
    QVERIFY(outcome.messages.empty());
    QCOMPARE(m_work.comparisonCount, 1);
}

void TestMortgageAccelerated::totalsAreCharted_data() {
    QTest::addColumn<QString>("symbol");
    QTest::newRow("dollar") << "$";
    QTest::newRow("euro") << QString::fromUtf8("€");
    // With this symbol the total reads "R1102,562.14". Taking the symbol's digit as part of the
    // number would chart 1,102,562.14.
    QTest::newRow("symbol with a digit") << "R1";
}

void TestMortgageAccelerated::totalsAreCharted() {
    // The symbol goes both into the texts and into append, which has to know it to read the totals
    // back out of those texts.
    QFETCH(QString, symbol);
    append(defaultTexts(symbol), symbol);
    append(defaultTexts(symbol), symbol);

    QCOMPARE(m_chart.chartSource, 5);
    QCOMPARE(m_chart.chartPointCount, 2);
    QCOMPARE(m_chart.chartCaption, "Totals for comparisons, number ");
    for (int row = 1; row <= 2; ++row) {
        // Raw Money counts ten-thousandths: 102,562.14 is 1025621400 and 81,557.27 is 815572700.
        QCOMPARE(m_work.chartTable.at(row, 1).raw(), qint64(1025621400));
        QCOMPARE(m_work.chartTable.at(row, 2).raw(), qint64(815572700));
    }
}

void TestMortgageAccelerated::failedComputeAppendsEmptyValues() {
    append(defaultTexts());
    const CalculationOutcome outcome = append(failedTexts());

    const QString failedBlock = crlfJoined({
        "           Conventional Mortgage",
        "Compound interest periods/yr:        Monthly",
        "Principal amount of mortgage:    $100,000.00",
        "Annual interest rate %:                 .000%",
        "Amortization period in years:             25",
        "Monthly principal + interest:           $.00",
        "Total interest paid:           ",
        "",
        "             Accelerated Mortgage",
        "Frequency/type of payment:     Biweekly(acl)",
        "Number of payments each year:             ",
        "Number of days in year used:          ",
        "Interest saved v normal mtge:  ",
        "No. of years to final payment:         ",
        "Each payment, Principal + int: ",
        "Total interest paid:           ",
        "____________________________________________",
        "",
    });
    QCOMPARE(outcome.resultsText, std::optional<QString>(DefaultBlock + failedBlock));
    QCOMPARE(m_chart.chartPointCount, 2);
    QCOMPARE(m_work.chartTable.at(2, 1), Money());
    QCOMPARE(m_work.chartTable.at(2, 2), Money());
    QCOMPARE(m_work.chartTable.at(1, 2).raw(), qint64(815572700));
}

void TestMortgageAccelerated::tenthComparisonEndsTheReport() {
    // Nine blocks pass without a message. The tenth is accepted as well, but brings message 8.
    for (int i = 1; i < 10; ++i) {
        QVERIFY(append(defaultTexts()).messages.empty());
    }
    const CalculationOutcome tenth = append(defaultTexts());
    QString tenBlocks;
    for (int i = 0; i < 10; ++i) {
        tenBlocks += DefaultBlock;
    }
    QCOMPARE(tenth.resultsText, std::optional<QString>(tenBlocks));
    QCOMPARE(numbersOf(tenth.messages), std::vector<int>{8});
    QCOMPARE(m_chart.chartPointCount, 10);
    QCOMPARE(m_work.chartTable.at(10, 1).raw(), qint64(1025621400));

    // A failed block is used here because its zero totals differ from the earlier ones. Row 1 can
    // then be seen to be overwritten, not left over.
    const CalculationOutcome eleventh = append(failedTexts());
    QVERIFY(eleventh.messages.empty());
    QCOMPARE(m_work.comparisonCount, 1);
    QCOMPARE(m_chart.chartPointCount, 1);
    QVERIFY(eleventh.resultsText->startsWith("           Conventional Mortgage"));
    QCOMPARE(eleventh.resultsText->count("Conventional Mortgage"), 1);
    // A new series: the earlier ten totals are gone.
    QCOMPARE(m_work.chartTable.at(2, 1), Money());
    QCOMPARE(m_work.chartTable.at(1, 1), Money());
}

void TestMortgageAccelerated::calculateAfterHelpStartsANewReport() {
    append(defaultTexts());
    append(defaultTexts());
    // Help takes the place of the report text, so the next block must not be added below it even
    // though two comparisons have been counted.
    showMortgageHelp(m_work);
    QCOMPARE(m_work.helpShown, HelpShown::Yes);

    const CalculationOutcome outcome = append(defaultTexts());

    QCOMPARE(outcome.resultsText, std::optional<QString>(DefaultBlock));
    QCOMPARE(m_work.helpShown, HelpShown::No);
    QCOMPARE(m_work.comparisonCount, 1);
    QCOMPARE(m_chart.chartPointCount, 1);
}

void TestMortgageAccelerated::helpText() {
    // The report is filled first to show that help replaces it.
    m_work.reportTexts[1] = DefaultBlock;
    showMortgageHelp(m_work);

    const QStringList lines = m_work.reportTexts[1].split(LineBreak);
    // Splitting after the final line break yields one more, empty, entry. The last line of text is
    // therefore at index 41 and the empty one at 42.
    QCOMPARE(lines.size(), 43);  // 42 lines, each ended
    QCOMPARE(lines.first(), "Calculations are automatic, change the");
    QCOMPARE(lines.at(4), QString());
    QCOMPARE(lines.at(12), "year: U.S.A. = Monthly, Canada = Semiannual.");
    QCOMPARE(lines.at(41), "using these.");
    QCOMPARE(lines.last(), QString());
}

// No application object is needed, since nothing here uses widgets. The moc include must follow
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestMortgageAccelerated)
#include "tst_mortgage_accelerated.moc"
