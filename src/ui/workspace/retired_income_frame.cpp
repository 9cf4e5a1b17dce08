#include "ui/workspace/retired_income_frame.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "state/program_state.h"
#include "ui/widgets/input_field.h"

RetiredIncomeFrame::RetiredIncomeFrame(QPlainTextEdit* results, QWidget* parent)
    : CalculatorFrame("RI", results, parent) {
    const WithdrawalSetUp& percentage = withdrawalSetUp(Withdrawal::AnnualPercentage);
    m_startingValue = new InputField("RIInCurrValue", StartingValueFormat, 1, this);
    m_growthRate = new InputField("RIInAnnIntGrowthRate", GrowthRateFormat, 2, this);
    m_withdrawal = new InputField("RIInAnnIncWDrawnRate", percentage.withdrawalFormat, 3, this);
    m_last = new InputField("RIInTimeInYrs", percentage.lastFormat, 4, this);
    m_choice = makeOptionGroup("Withdrawal choices", "RIWDrawalChoice",
                               {"Annual percentage", "Fixed monthly amount"}, [this](int) {
                                   emptyReport();
                                   RIChoseCalc();
                               });
    const QList<QLabel*> labels = buildPage(
        {
            {"Starting value of your investments", m_startingValue},
            {"Annual interest/growth rate %", m_growthRate},
            {percentage.withdrawalCaption, m_withdrawal},
            {percentage.lastCaption, m_last},
        },
        {m_choice.box});
    m_withdrawalLabel = labels[2];
    m_lastLabel = labels[3];
    emptyReportOnFirstKey({m_startingValue, m_growthRate, m_withdrawal, m_last});
}

void RetiredIncomeFrame::applyDefaults() {
    m_choice.options[0]->setChecked(true);
    emptyReport();
    RIChoseCalc();
}

void RetiredIncomeFrame::RIChoseCalc() {
    WorkWindowState& work = programState().work;
    const Withdrawal option = selectedWithdrawal();
    chooseWithdrawal(option, work, programState().inputBox);
    const WithdrawalSetUp& setUp = withdrawalSetUp(option);
    m_withdrawalLabel->setText(setUp.withdrawalCaption);
    m_lastLabel->setText(setUp.lastCaption);
    m_withdrawal->setFormat(setUp.withdrawalFormat);
    m_last->setFormat(setUp.lastFormat);
    InputField* const inIndexOrder[] = {m_startingValue, m_growthRate, m_withdrawal, m_last};
    for (int index = 1; index <= 4; ++index) {
        inIndexOrder[index - 1]->setValue(work.inputStore.at(index));
    }
}

Withdrawal RetiredIncomeFrame::selectedWithdrawal() const {
    return m_choice.selected() == 1 ? Withdrawal::FixedMonthlyAmount : Withdrawal::AnnualPercentage;
}

CalculationOutcome RetiredIncomeFrame::calculate() {
    const RetiredIncomeBoxes boxes = {m_startingValue->text(), m_growthRate->text(),
                                      m_withdrawal->text(), m_last->text()};
    return calculateRetiredIncome(boxes, programState().work, programState().chart);
}

void RetiredIncomeFrame::help() {
    showRetiredIncomeHelp(selectedWithdrawal(), programState().work, programState().currencySymbol);
}
