#include "ui/workspace/tq_invest.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/calculator_csv.h"
#include "calc/calculator_state.h"
#include "calc/how_to_use.h"
#include "state/currency_setting.h"
#include "state/program_state.h"
#include "ui/deferred/charts.h"
#include "ui/deferred/printing.h"
#include "ui/widgets/button_widths.h"
#include "ui/widgets/report_font.h"
#include "ui/widgets/report_menu.h"
#include "ui/widgets/scroll_page.h"
#include "ui/widgets/window_conventions.h"
#include "ui/workspace/calculator_frame.h"
#include "ui/workspace/calculator_tabs.h"

namespace {

constexpr int InvestedGrowthTab = calculatorTabOf<InvestedGrowthFrame>();

QPlainTextEdit* makeResultsBox(QWidget* parent) {
    auto* results = new QPlainTextEdit(parent);
    results->setObjectName("Results");
    results->setReadOnly(true);
    results->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    results->setFont(reportFont(8.25));
    results->setLineWrapMode(QPlainTextEdit::NoWrap);
    results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Room for a 45-character report line is the results' share of the window's width (see
    // sizeHint); on a small screen the report scrolls sideways before the calculator or the
    // six tab captions do.
    results->setMinimumWidth(reportBoxWidth(results, 25));
    results->setMinimumHeight(12 * QFontMetrics(results->font()).height());
    results->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return results;
}

}  // namespace

TqInvest::TqInvest(QWidget* parent) : QWidget(parent) {
    setObjectName("TqInvest");
    setWindowTitle("Calculations");
    setAttribute(Qt::WA_DeleteOnClose);

    m_results = makeResultsBox(this);
    attachReportMenu(m_results, this, Message::NoDataToPrintCalculate, reportPrinting(),
                     [this] { return reportTable(); });
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("SSTab1");
    // All six captions whole at every size: the window is never narrower than they are.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    for (const CalculatorTab& tab : CalculatorTabs::tabs) {
        CalculatorFrame* frame = tab.makeFrame(m_results);
        frame->setObjectName(QString("FrameAll_%1").arg(m_frames.size()));
        // Every page keeps the room of its calculator while hidden, so the tabs are as wide as
        // the widest and the report never moves sideways on a change of tab.
        QSizePolicy policy = frame->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        frame->setSizePolicy(policy);
        frame->hide();
        m_frames << frame;
        // A page wider than its calculator leaves the room at the right, so no label moves away
        // from its box.
        auto* page = new QWidget;
        auto* row = new QHBoxLayout(page);
        row->addWidget(frame);
        row->addStretch();
        m_tabs->addTab(new ScrollPage(page), tab.caption);
    }

    auto* resultsLabel = new QLabel(QString(44, u' ') + "Results", this);
    // Its blanks give way first where the report box is narrow, so "Results" stays in view and
    // the label never widens the window.
    resultsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resultsLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto addButton = [this](const char* name, const QString& caption, auto slot) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    const QList<QPushButton*> windowButtons = {
        addButton("ExitProgram", "E&xit to menu", &QWidget::close),
        addButton("HowToUse", "How to &use", &TqInvest::onHowToUse),
        addButton("AllGraphs", "&Graph", &TqInvest::onAllGraphs),
        addButton("ClearResults", "Clear &results", &TqInvest::onClearResults)};
    matchButtonWidths(windowButtons);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : windowButtons) {
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_tabs, 0, 0, 2, 1);
    layout->addWidget(resultsLabel, 0, 1);
    layout->addWidget(m_results, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    // A wider window widens the report; the calculator keeps its labels beside their boxes.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);

    // Tab runs through the calculator's page, then the window's buttons, the report and the tabs;
    // the hidden pages are passed over.
    QList<QWidget*> tabOrder;
    for (CalculatorFrame* calculator : m_frames) {
        tabOrder << calculator->tabOrder();
    }
    for (QPushButton* button : windowButtons) {
        tabOrder << button;
    }
    tabOrder << m_results << m_tabs->tabBar();
    setTabOrderOf(tabOrder);
    installWindowConventions();

    // Load: every visit starts on Invested growth with its defaults.
    ProgramState& state = programState();
    state.dialogs.dialogAnchor = 1;
    state.work.inputStore = std::vector<Money>(WorkWindowState::CalculatorInputs);
    state.currencySymbol = storedCurrencySymbol();
    m_frames[InvestedGrowthTab]->show();
    state.work.previousTab = 0;
    connect(m_tabs, &QTabWidget::currentChanged, this, &TqInvest::ChangeSSTab);
    m_tabs->setCurrentIndex(InvestedGrowthTab);
}

void TqInvest::ChangeSSTab() {
    m_results->clear();
    resetCalculatorState();
    const int selected = m_tabs->currentIndex();
    WorkWindowState& work = programState().work;
    m_frames[work.previousTab]->hide();
    m_frames[selected]->show();
    work.previousTab = std::int16_t(selected);
    m_frames[selected]->applyDefaults();
    // The page starts in its first box; choosing tabs by keys keeps the focus on the tabs.
    if (focusWidget() != m_tabs->tabBar()) {
        focusFirstInputBox(m_frames[selected]);
    }
}

void TqInvest::onHowToUse() {
    WorkWindowState& work = programState().work;
    showHelpText(work, howToUseText());
    m_results->setPlainText(work.reportTexts[1]);
}

void TqInvest::onClearResults() {
    m_results->clear();
    clearCalculatorReport();
}

void TqInvest::onAllGraphs() {
    if (chartReady(!m_results->toPlainText().isEmpty(), this)) {
        if (ChartsModule* charts = chartsModule(this)) {
            charts->openChartWindow(this);
        }
    }
}

QString TqInvest::reportTable() const {
    const ProgramState& state = programState();
    if (state.work.helpShown == HelpShown::Yes) {
        return QString();
    }
    switch (m_tabs->currentIndex()) {
        case calculatorTabOf<PensionGrowthFrame>():
            return pensionGrowthCsv(state.work);
        case calculatorTabOf<InvestedGrowthFrame>():
            return investedGrowthCsv(state.work, state.chart);
        case calculatorTabOf<RetiredIncomeFrame>():
            return retiredIncomeCsv(state.work);
        case calculatorTabOf<CompoundGainFrame>():
            return compoundGainCsv(state.work, state.chart);
        case calculatorTabOf<CapitalRequiredFrame>():
            return capitalRequiredCsv(state.work);
        case calculatorTabOf<MortgageTablesFrame>():
            return mortgageTablesCsv(state.work, state.chart);
        default:
            return QString();
    }
}

QSize TqInvest::sizeHint() const {
    // Room for a 45-character report line beside the calculator: the page scrolls only when the
    // window is made smaller.
    const int reportShort = reportBoxWidth(m_results, 45) - m_results->sizeHint().width();
    return QWidget::sizeHint() + QSize(std::max(0, reportShort), 0);
}
