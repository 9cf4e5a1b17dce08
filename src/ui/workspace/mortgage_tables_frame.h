#pragma once

#include <array>

#include "calc/mortgage_tables.h"
#include "ui/workspace/calculator_frame.h"

class ChoiceList;
class InputField;
class ResultBox;

// Tab 1: a conventional mortgage solved for its payment, principal or term, and the same mortgage
// paid at another frequency. Leaving a changed box, list or days option recalculates at once;
// Calculate also appends the figures to the report, up to ten mortgages compared.
class MortgageTablesFrame : public CalculatorFrame {
    Q_OBJECT
public:
    static constexpr const char* TabCaption = "Mortgage tables";

    explicit MortgageTablesFrame(QPlainTextEdit* results, QWidget* parent = nullptr);

    void applyDefaults() override;

protected:
    CalculationOutcome calculate() override;
    void help() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createConventionalFrame();
    QWidget* createAcceleratedFrame();
    QWidget* createFindChoice();
    QWidget* createDaysChoice();
    // Where the focus leaves one of the watched lists or days options.
    void leaveChoice(QObject* control);

    void chooseUnknown(MortgageUnknown unknown);
    void storeFigure(int index, Money value);
    // Follows a change of frequency or days option on the days options.
    void applyDaysChoice();
    // MTCompute with what it shows: the box of the figure to find, the result labels and, on a
    // failure, its message unless it is `alreadyShown`. Returns the failure.
    MortgageFailure compute(MortgageFailure alreadyShown = MortgageFailure::None);
    // The recalculation on leaving a changed box, list or days option.
    void computeOnLeaving();
    void showFailure(MortgageFailure failure);
    MortgageResultTexts resultTexts() const;

    MortgageState m_mortgage;
    MortgageUnknown m_unknown = MortgageUnknown::Payment;
    ChoiceList* m_compounding = nullptr;
    ChoiceList* m_frequency = nullptr;
    // The four boxes by their MortgageValue index; 0 unused.
    std::array<InputField*, 5> m_boxes{};
    ResultBox* m_totalInterest = nullptr;
    ResultBox* m_paymentsPerYear = nullptr;
    ResultBox* m_daysInYear = nullptr;
    ResultBox* m_interestSaved = nullptr;
    ResultBox* m_yearsToFinal = nullptr;
    ResultBox* m_eachPayment = nullptr;
    ResultBox* m_scheduleInterest = nullptr;
    // A failure that leaving a control for the Calculate button has just shown: the click that
    // follows appends its block without showing it a second time.
    MortgageFailure m_shownForCalculate = MortgageFailure::None;
    OptionGroup m_find;
    OptionGroup m_days;
};
