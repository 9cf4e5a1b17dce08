#pragma once

#include "ui/workspace/calculator_frame.h"

class InputField;
class QLabel;

// Tab 5: the equal yearly saving that builds a target capital, or the capital that yields a
// target income.
class CapitalRequiredFrame : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr const char* TabCaption = "Capital required";

    explicit CapitalRequiredFrame(QPlainTextEdit* results, QWidget* parent = nullptr);

    void applyDefaults() override;

protected:
    CalculationOutcome calculate() override;
    void help() override;

private:
    // Sets CalcOption and the boxes and label to the selected option's defaults.
    void CRChoseCalc();

    InputField* m_target;
    InputField* m_rate;
    InputField* m_years;
    QLabel* m_targetLabel;
    OptionGroup m_choices;
};
