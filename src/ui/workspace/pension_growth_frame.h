#pragma once

#include <array>

#include "ui/workspace/calculator_frame.h"

class InputField;

// Tab 0: a retirement plan fed by salary-based contributions, projected year by year.
class PensionGrowthFrame : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr const char* TabCaption = "Pension growth";

    explicit PensionGrowthFrame(QPlainTextEdit* results, QWidget* parent = nullptr);

    void applyDefaults() override;

protected:
    CalculationOutcome calculate() override;
    void help() override;

private:
    // In InputStore order: balance, salary, own and company contribution, salary increase,
    // growth, inflation, years.
    std::array<InputField*, 8> m_boxes;
};
