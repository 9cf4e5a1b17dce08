#pragma once

#include <QString>
#include <optional>

#include "calculators/calculation_outcome.h"

class QPlainTextEdit;
class QWidget;

// Shows what a Calculate left, once the calculator frame has copied ReportTexts element 1 into
// Results: Results gets the text the calculation meant it to show (element 1 may already be
// emptied by the comparison limit, or end in a refused block), then the messages follow.
class OutcomeDisplay {
public:
    explicit OutcomeDisplay(QPlainTextEdit* results) : m_results(results) {}

    // At the start of a calculation: remembers what Results shows and forgets the last outcome.
    void begin();
    void keep(CalculationOutcome outcome) { m_outcome = std::move(outcome); }
    // After the frame's Calculate handler; nothing to do when the calculation failed.
    void finish(QWidget* window);

private:
    QPlainTextEdit* m_results;
    QString m_shownBefore;
    std::optional<CalculationOutcome> m_outcome;
};
