#pragma once

#include <QFrame>

#include "workspace/calculation_outcome.h"

class QPlainTextEdit;
class QPushButton;

// One calculator tab of the workspace. Owns the "&Calculate", "&Print" and "&Help" buttons
// (objectNames <prefix>Calculate, <prefix>Print, <prefix>Help) and the parts every calculator
// shares: the failure trap around Calculate and the print guard.
class CalculatorFrame : public QFrame {
    Q_OBJECT
public:
    CalculatorFrame(const QString& prefix, QPlainTextEdit* results, QWidget* parent = nullptr);

    // This tab's branch of the tab set-up: default inputs, lists and options.
    virtual void applyDefaults() = 0;

    QPushButton* calculateButton() const { return m_calculate; }

protected:
    // Builds the report into ReportTexts and says what Results and the messages show; may throw
    // (OverflowError and the like). Calculate shows message 3 once when it does and leaves the
    // earlier report as it was.
    virtual CalculationOutcome calculate() = 0;
    // Puts the calculator's help text into ReportTexts element 1.
    virtual void help() = 0;

    // Copies ReportTexts element 1 into the Results box.
    void showReport();
    QPlainTextEdit* results() const { return m_results; }
    // The row of three buttons, for the subclass to place at the bottom of its layout.
    QWidget* buttonRow() const { return m_buttonRow; }

private:
    void onCalculate();
    void onPrint();
    void onHelp();

    QPlainTextEdit* m_results;
    QWidget* m_buttonRow;
    QPushButton* m_calculate;
};
