#pragma once

#include "ui/workspace/calculator_frame.h"

class InputField;

// Tab 4: the annual compound rate between a cost and a value, up to ten investments compared.
class CompoundGainFrame : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr const char* TabCaption = "Compound gain";

    explicit CompoundGainFrame(QPlainTextEdit* results, QWidget* parent = nullptr);

    void applyDefaults() override;

protected:
    CalculationOutcome calculate() override;
    void help() override;

private:
    InputField* m_cost;
    InputField* m_value;
    InputField* m_years;
    InputField* m_name;
};
