#include "ui/manager/records_display_controller.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <new>

#include "funds/fund_database.h"
#include "funds/records_display.h"
#include "funds/report_csv.h"
#include "state/program_state.h"
#include "ui/manager/manager_controls.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/input_events.h"
#include "ui/widgets/modal_close_guard.h"
#include "ui/widgets/out_of_memory.h"

namespace {
const QString HelpCaption = QStringLiteral("&Help");
const QString CloseHelpCaption = QStringLiteral("Close &Help");
}  // namespace

RecordsDisplayController::RecordsDisplayController(QWidget* page, const DisplayControls& controls)
    : QObject(page), m_page(page), m_controls(controls) {
    m_controls.funds->installEventFilter(this);
    connect(m_controls.funds, &QListWidget::itemDoubleClicked, this,
            &RecordsDisplayController::displayChosenFund);
    connect(m_controls.displayAll, &QPushButton::clicked, this,
            &RecordsDisplayController::displayAllFunds);
    connect(m_controls.help, &QPushButton::clicked, this, &RecordsDisplayController::toggleHelp);
    connect(m_controls.print, &QPushButton::clicked, this, &RecordsDisplayController::print);
}

// Enter on a fund makes it the active one and shows nothing; the list's own keys move the
// selection.
bool RecordsDisplayController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_controls.funds && event->type() == QEvent::KeyPress &&
        isEnterKey(static_cast<QKeyEvent*>(event))) {
        programState().manager.activeFund = std::int16_t(m_controls.funds->currentRow() + 1);
        return true;
    }
    return false;
}

void RecordsDisplayController::displayChosenFund() {
    programState().manager.activeFund = std::int16_t(m_controls.funds->currentRow() + 1);
    closeHelp();
    try {
        showRecords();
    } catch (const std::bad_alloc&) {
        tellOutOfMemory(m_page->window());
    } catch (const std::exception&) {
        // Only a file edited elsewhere holds figures whose totals do not fit.
        showMessage(Message::WrongOrMissingEntry, m_page->window());
    }
}

void RecordsDisplayController::displayAllFunds() {
    closeHelp();
    programState().manager.activeFund = FundDatabase::AllRecordsRow;
    try {
        showRecords();
        m_controls.funds->setCurrentRow(0);
    } catch (const OverflowError&) {
        showMessage(Message::WrongOrMissingEntry, m_page->window());
    } catch (const std::bad_alloc&) {
        auto* box = new QMessageBox(QMessageBox::NoIcon, "Display data",
                                    "Cannot Display all funds, not enough text space.",
                                    QMessageBox::Ok, m_page->window());
        box->setObjectName("DDisplallMessage");
        execHeld(box);
    }
}

void RecordsDisplayController::showRecords() {
    QString& report = programState().work.reportTexts[1];
    report.clear();
    BusyPointer busy;
    try {
        report = DisplayFundRecords(fundDatabase(), programState().manager.activeFund);
    } catch (...) {
        // The earlier listing goes before the failure is told.
        m_controls.results->clear();
        throw;
    }
    // The new listing replaces the old at once: emptying the box first would lay it out twice.
    m_controls.results->setPlainText(report);
    m_shownFund = programState().manager.activeFund;
}

QString RecordsDisplayController::shownTable() const {
    const bool reportShown = m_shownFund != 0 && m_controls.help->text() != CloseHelpCaption &&
                             !m_controls.results->toPlainText().isEmpty();
    return reportShown ? recordsDisplayCsv(fundDatabase(), m_shownFund) : QString();
}

void RecordsDisplayController::closeHelp() {
    if (m_controls.help->text() == CloseHelpCaption) {
        m_controls.help->setText(HelpCaption);
        m_controls.results->clear();
    }
}

// The report the help replaced is not shown again.
void RecordsDisplayController::toggleHelp() {
    QString& text = programState().work.reportTexts[1];
    if (m_controls.help->text() == CloseHelpCaption) {
        m_controls.help->setText(HelpCaption);
        m_controls.results->clear();
        text.clear();
        return;
    }
    m_controls.help->setText(CloseHelpCaption);
    text = displayHelpText();
    m_controls.results->setPlainText(text);
}

void RecordsDisplayController::print() {
    printReportBox(*m_controls.results);
}
