#pragma once

#include "ui/workspace/calculator_frame.h"

class ChoiceList;
class InputField;
class QRadioButton;

// Tab 2: the growth of a balance and regular contributions, shown period by period or as the
// totals of up to ten compared calculations.
class InvestedGrowthFrame : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr const char* TabCaption = "Invested growth";

    explicit InvestedGrowthFrame(QPlainTextEdit* results, QWidget* parent = nullptr);

    void applyDefaults() override;

protected:
    CalculationOutcome calculate() override;
    void help() override;

private:
    // A new figure or frequency makes the complete calculation on screen out of date.
    void emptyReportIfComplete();

    InputField* m_beginningBalance;
    InputField* m_eachContribution;
    ChoiceList* m_frequency;
    InputField* m_growthRate;
    InputField* m_contributionIncrease;
    InputField* m_inflationRate;
    InputField* m_years;
    QRadioButton* m_complete;
};
