#include "ui/workspace/capital_required_frame.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "calc/capital_required.h"
#include "state/program_state.h"
#include "ui/widgets/input_field.h"

namespace {

CapitalTarget targetOf(int option) {
    return option == 1 ? CapitalTarget::Income : CapitalTarget::Capital;
}

}  // namespace

CapitalRequiredFrame::CapitalRequiredFrame(QPlainTextEdit* results, QWidget* parent)
    : CalculatorFrame("CR", results, parent) {
    m_target = new InputField("CRInCapitalReq", {BoxKind::Money, "####,,###.00", 13}, 1, this);
    m_rate = new InputField("CRInIntGrowthRate", {BoxKind::Percentage, "###.00", 6}, 2, this);
    m_years = new InputField("CRInTimeInYrs", {BoxKind::Years, "###", 3}, 3, this);
    emptyReportOnFirstKey({m_target, m_rate, m_years});
    m_choices =
        makeOptionGroup("Select option", "CRCapitalChoices",
                        {"Amount of capital required", "Annual income required"}, [this](int) {
                            emptyReport();
                            CRChoseCalc();
                        });
    const QList<QLabel*> labels = buildPage(
        {
            {capitalRequiredDefaults(CapitalTarget::Capital).targetLabel, m_target},
            {"Annual interest/growth rate %", m_rate},
            {"Number of years", m_years},
        },
        {m_choices.box});
    m_targetLabel = labels.first();
    m_targetLabel->setObjectName("Label26");
}

void CapitalRequiredFrame::applyDefaults() {
    m_choices.options[0]->setChecked(true);
    CRChoseCalc();
}

void CapitalRequiredFrame::CRChoseCalc() {
    const CapitalTarget target = targetOf(m_choices.selected());
    const CapitalRequiredDefaults defaults = capitalRequiredDefaults(target);
    programState().work.calcOption = std::int16_t(target);
    m_target->setValue(defaults.target);
    m_rate->setValue(defaults.rate);
    m_years->setValue(defaults.years);
    m_targetLabel->setText(defaults.targetLabel);
}

CalculationOutcome CapitalRequiredFrame::calculate() {
    return calculateCapitalRequired({m_target->text(), m_rate->text(), m_years->text()},
                                    programState().work, programState().chart);
}

void CapitalRequiredFrame::help() {
    showCapitalRequiredHelp(programState().work, targetOf(m_choices.selected()),
                            programState().currencySymbol);
}
