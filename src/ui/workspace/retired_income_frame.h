#pragma once

#include "calc/retired_income.h"
#include "ui/workspace/calculator_frame.h"

class InputField;

// Tab 3: how long savings last while income is drawn from them, as a yearly percentage of the
// value or as a fixed monthly amount.
class RetiredIncomeFrame : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr const char* TabCaption = "Retired income";

    explicit RetiredIncomeFrame(QPlainTextEdit* results, QWidget* parent = nullptr);

    void applyDefaults() override;

protected:
    CalculationOutcome calculate() override;
    void help() override;

private:
    // Sets the last two boxes up for the option selected and fills in that option's defaults.
    void RIChoseCalc();
    Withdrawal selectedWithdrawal() const;

    InputField* m_startingValue;
    InputField* m_growthRate;
    InputField* m_withdrawal;
    InputField* m_last;
    QLabel* m_withdrawalLabel;
    QLabel* m_lastLabel;
    OptionGroup m_choice;
};
