#include "ui/workspace/compound_gain_frame.h"

#include "calc/compound_gain.h"
#include "state/program_state.h"
#include "ui/widgets/input_field.h"

CompoundGainFrame::CompoundGainFrame(QPlainTextEdit* results, QWidget* parent)
    : CalculatorFrame("CG", results, parent) {
    const BoxFormat money{BoxKind::Money, "####,,###.00", 13};
    m_cost = new InputField("CGInCostofInvest", money, 1, this);
    m_value = new InputField("CGInValueNow", money, 2, this);
    m_years = new InputField("CGInNumOfYrs", {BoxKind::Years, "###", 3}, 3, this);
    // The name is only repeated in the report, never stored: no InputStore index of its own.
    m_name = new InputField("CGInNameOfInvest", {BoxKind::Text, {}, InvestmentNameLength}, 0, this);
    buildPage({
        {"Purchase cost of your investment", m_cost},
        {"Present or future value", m_value},
        {"Number of years invested", m_years},
        {"Name of your investment", m_name},
    });
}

void CompoundGainFrame::applyDefaults() {
    m_cost->setValue(Money::fromInteger(10000));
    m_value->setValue(Money::fromInteger(20000));
    m_years->setValue(Money::fromInteger(5));
    m_name->setText("XYZ Mutual Fund");
}

CalculationOutcome CompoundGainFrame::calculate() {
    const CompoundGainBoxes boxes = {m_cost->text(), m_value->text(), m_years->text(),
                                     m_name->text()};
    return calculateCompoundGain(boxes, programState().work, programState().chart);
}

void CompoundGainFrame::help() {
    showCompoundGainHelp(programState().work, programState().currencySymbol);
}
