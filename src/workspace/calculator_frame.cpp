#include "workspace/calculator_frame.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <exception>

#include "shell/dialogs.h"
#include "shell/print_report.h"
#include "state/program_state.h"

CalculatorFrame::CalculatorFrame(const QString& prefix, QPlainTextEdit* results, QWidget* parent)
    : QFrame(parent), m_results(results), m_buttonRow(new QWidget(this)) {
    auto* row = new QHBoxLayout(m_buttonRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto addButton = [&](const QString& role, const QString& caption,
                         void (CalculatorFrame::*slot)()) {
        auto* button = new QPushButton(caption, m_buttonRow);
        button->setObjectName(prefix + role);
        // An access key clicks without moving the focus; taking it first lets the box being
        // left store its figure before the button acts.
        connect(button, &QPushButton::clicked, this, [this, button, slot] {
            button->setFocus(Qt::ShortcutFocusReason);
            (this->*slot)();
        });
        row->addWidget(button);
        return button;
    };
    m_calculate = addButton("Calculate", "&Calculate", &CalculatorFrame::onCalculate);
    addButton("Print", "&Print", &CalculatorFrame::onPrint);
    addButton("Help", "&Help", &CalculatorFrame::onHelp);
}

void CalculatorFrame::showReport() {
    m_results->setPlainText(programState().work.reportTexts[1]);
}

void CalculatorFrame::onCalculate() {
    // A failure leaves the state as it was before the click, so nothing half-built remains to be
    // shown or to fail again.
    WorkWindowState& work = programState().work;
    const WorkWindowState before = work;
    const ChartHandOver chartBefore = programState().chart;
    CalculationOutcome outcome;
    try {
        outcome = calculate();
    } catch (const std::exception&) {
        work = before;
        programState().chart = chartBefore;
        ShowMessage(3, window());
        return;
    }
    if (outcome.resultsText) {
        m_results->setPlainText(*outcome.resultsText);
    }
    for (const int message : outcome.messages) {
        ShowMessage(message, window());
    }
}

void CalculatorFrame::onPrint() {
    if (m_results->toPlainText().isEmpty()) {
        ShowMessage(1, window());
        return;
    }
    // The tenth comparison empties the report while Results still shows all ten: print what
    // the user sees rather than an empty page.
    std::array<QString, 4>& texts = programState().work.reportTexts;
    const bool onlyShown = texts[1].isEmpty() && texts[2].isEmpty();
    if (onlyShown) {
        texts[2] = m_results->toPlainText();
    }
    PrintReport(window());
    if (onlyShown) {
        texts[2].clear();
    }
}

// Unlike calculate(), help() returns no outcome: what showReport displays is whatever element 1
// holds afterwards. It also runs outside runTrapped, so no state is restored if it throws.
void CalculatorFrame::onHelp() {
    help();
    showReport();
}
