#include "ui/workspace/invested_growth_frame.h"

#include <QGroupBox>
#include <QRadioButton>

#include "calc/invested_growth.h"
#include "state/program_state.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/input_field.h"

InvestedGrowthFrame::InvestedGrowthFrame(QPlainTextEdit* results, QWidget* parent)
    : CalculatorFrame("IG", results, parent) {
    const BoxFormat money{BoxKind::Money, "###,,###.00", 13};
    const BoxFormat percentage{BoxKind::Percentage, "##.00", 5};
    m_beginningBalance = new InputField("IGInBegBal", money, 1, this);
    m_eachContribution = new InputField("IGInEachContrib", money, 2, this);
    m_frequency = new ChoiceList("IGInMonthsYrs", this);
    m_growthRate = new InputField("IGInIntGrowthRate", percentage, 4, this);
    m_contributionIncrease = new InputField("IGInAnnContribRate", percentage, 5, this);
    m_inflationRate = new InputField("IGInAnninFlatRate", percentage, 6, this);
    m_years = new InputField("IGInYearsInvested", {BoxKind::Years, "##", 2}, 7, this);

    const OptionGroup resultsChoice = makeOptionGroup("Show results", "IGResultsChoice",
                                                      {"Complete calculation", "Comparison totals"},
                                                      [this](int) { emptyReport(); });
    m_complete = resultsChoice.options[0];
    buildPage(
        {
            {"Beginning balance ", m_beginningBalance},
            {"Amount of each contribution ", m_eachContribution},
            {"Frequency of contribution ", m_frequency},
            {"Annual Interest/growth rate % ", m_growthRate},
            {"Increase annual contribution rate % ", m_contributionIncrease},
            {"Average annual inflation rate % ", m_inflationRate},
            {"Number of years invested ", m_years},
        },
        {resultsChoice.box});

    for (InputField* box : {m_beginningBalance, m_eachContribution, m_growthRate,
                            m_contributionIncrease, m_inflationRate, m_years}) {
        box->setFirstKeyHook([this] { emptyReportIfComplete(); });
    }
    connect(m_frequency, &QComboBox::activated, this, &InvestedGrowthFrame::emptyReportIfComplete);
}

void InvestedGrowthFrame::applyDefaults() {
    m_frequency->clear();
    m_frequency->addItems(contributionFrequencies());
    m_frequency->setCurrentIndex(0);
    m_beginningBalance->setValue(Money());
    m_eachContribution->setValue(Money::fromInteger(1000));
    m_growthRate->setValue(Money::fromInteger(15));
    m_contributionIncrease->setValue(Money());
    m_inflationRate->setValue(Money());
    m_years->setValue(Money::fromInteger(25));
    programState().work.inputStore.at(3) = Money::fromInteger(1);
    m_complete->setChecked(true);
}

CalculationOutcome InvestedGrowthFrame::calculate() {
    const InvestedGrowthBoxes boxes = {
        m_beginningBalance->text(),
        m_eachContribution->text(),
        m_frequency->currentText(),
        m_growthRate->text(),
        m_contributionIncrease->text(),
        m_inflationRate->text(),
        m_years->text(),
    };
    return calculateInvestedGrowth(boxes, m_complete->isChecked(), programState().work,
                                   programState().chart);
}

void InvestedGrowthFrame::help() {
    showInvestedGrowthHelp(programState().work);
}

void InvestedGrowthFrame::emptyReportIfComplete() {
    if (m_complete->isChecked()) {
        emptyReport();
    }
}
