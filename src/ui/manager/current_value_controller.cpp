#include "ui/manager/current_value_controller.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <algorithm>

#include "chartdata/chart_layout.h"
#include "funds/current_value.h"
#include "funds/fund_database.h"
#include "state/program_state.h"
#include "ui/deferred/charts.h"
#include "ui/manager/manager_controls.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/input_events.h"
#include "ui/widgets/input_field.h"

namespace {
// Price box i belongs to fund i + 1.
Money& priceOf(int box) {
    return programState().manager.fundValueTable.at(box + 1, FundValues::Price);
}
}  // namespace

CurrentValueController::CurrentValueController(QWidget* page, const CurrentValueControls& controls)
    : QObject(page), m_page(page), m_controls(controls) {
    for (int i = 0; i < CurrentValueControls::FundRows; ++i) {
        InputField* box = m_controls.prices[i];
        box->setExtraDecimals(4);
        box->setStoreCell([i]() -> Money& { return priceOf(i); });
        box->setFirstKeyHook([this] { dropReport(); });
        box->installEventFilter(this);
    }
    // An access key clicks without moving the focus; taking it first lets the price box being
    // left store its figure before the button acts.
    const std::pair<QPushButton*, void (CurrentValueController::*)()> actions[] = {
        {m_controls.calculate, &CurrentValueController::calculate},
        {m_controls.print, &CurrentValueController::print},
        {m_controls.graph, &CurrentValueController::graph},
        {m_controls.help, &CurrentValueController::showHelp},
    };
    for (const auto& [button, action] : actions) {
        connect(button, &QPushButton::clicked, this, [this, button, action] {
            button->setFocus(Qt::ShortcutFocusReason);
            (this->*action)();
        });
    }
}

void CurrentValueController::setFundCount(int funds) {
    for (int i = 0; i < CurrentValueControls::FundRows; ++i) {
        m_controls.prices[i]->setNext(i >= funds - 1 ? static_cast<QWidget*>(m_controls.calculate)
                                                     : m_controls.prices[i + 1]);
    }
}

bool CurrentValueController::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<InputField*>(watched);
    if (box == nullptr) {
        return false;
    }
    return deleteWithoutEdit(box, event);
}

bool CurrentValueController::deleteWithoutEdit(InputField* box, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Delete || key->modifiers() != Qt::NoModifier) {
            return false;
        }
        box->del();
        m_deletedIn = box;
        return true;
    }
    if (event->type() == QEvent::FocusOut && m_deletedIn == box &&
        !leavesTheWindow(static_cast<QFocusEvent*>(event))) {
        m_deletedIn = nullptr;
        if (programState().inputBox.editedFlag == 0) {
            const auto& boxes = m_controls.prices;
            box->setValue(priceOf(int(std::find(boxes.begin(), boxes.end(), box) - boxes.begin())));
        }
    }
    return false;
}

void CurrentValueController::dropReport() {
    m_controls.results->clear();
    programState().work.reportTexts[1].clear();
    programState().chart.chartPointCount = 0;
}

void CurrentValueController::EmptyFundCheck() {
    if (firstEmptyFund(fundDatabase()) != 0) {
        m_controls.results->clear();  // the earlier report goes before the message tells why
        showMessage(Message::EmptyFund, m_page->window());
        programState().manager.editMode = EditMode::EmptyFund;
    }
}

void CurrentValueController::calculate() {
    ProgramState& state = programState();
    QString& report = state.work.reportTexts[1];
    report.clear();
    EmptyFundCheck();
    if (state.manager.editMode == EditMode::EmptyFund) {
        state.manager.editMode = EditMode::None;
        return;
    }
    Message refusal = Message::None;
    {
        BusyPointer busy;
        refusal = calculateCurrentValues(fundDatabase(), state.manager.fundValueTable, state.chart,
                                         report);
        // The report, or nothing after a refusal, replaces the earlier one at once.
        m_controls.results->setPlainText(report);
    }
    // The totals end the report: in view even where the box cannot show all of it.
    m_controls.results->moveCursor(QTextCursor::End);
    m_controls.results->ensureCursorVisible();
    if (refusal != Message::None) {
        showMessage(refusal, m_page->window());
    }
}

void CurrentValueController::showHelp() {
    QString& text = programState().work.reportTexts[1];
    text = currentValueHelpText();
    m_controls.results->setPlainText(text);
}

void CurrentValueController::print() {
    printReportBox(*m_controls.results);
}

void CurrentValueController::graph() {
    if (chartReady(!m_controls.results->toPlainText().isEmpty(), m_page->window())) {
        programState().chart.chartSource = std::int16_t(ChartSourceKind::FundValues);
        if (ChartsModule* charts = chartsModule(m_page->window())) {
            charts->openChartWindow(m_page->window());
        }
    }
}
