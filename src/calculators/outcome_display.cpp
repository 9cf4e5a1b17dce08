/*
 * Remembers the text of Results before a calculation and afterwards shows the outcome's own text,
 * or the remembered one if it has none, followed by the messages.
 */
#include "calculators/outcome_display.h"

#include <QPlainTextEdit>
#include <utility>

#include "shell/dialogs.h"
#include "state/program_state.h"

void OutcomeDisplay::begin() {
    m_outcome.reset();
    m_shownBefore = m_results->toPlainText();
}

void OutcomeDisplay::finish(QWidget* window) {
    // Empties m_outcome, so each outcome is shown once.
    const std::optional<CalculationOutcome> outcome = std::exchange(m_outcome, std::nullopt);
    if (!outcome) {
        return;
    }
    const QString wanted = outcome->resultsText.value_or(m_shownBefore);
    if (wanted != programState().work.reportTexts[1]) {
        m_results->setPlainText(wanted);
    }
    for (const int message : outcome->messages) {
        ShowMessage(message, window);
    }
}
