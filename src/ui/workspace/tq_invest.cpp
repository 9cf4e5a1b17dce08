#include "ui/workspace/tq_invest.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/calculator_state.h"
#include "calc/how_to_use.h"
#include "state/currency_setting.h"
#include "state/program_state.h"
#include "ui/deferred/charts.h"
#include "ui/widgets/button_widths.h"
#include "ui/widgets/report_font.h"
#include "ui/widgets/scroll_page.h"
#include "ui/widgets/window_conventions.h"
#include "ui/workspace/calculator_frame.h"
#include "ui/workspace/capital_required_frame.h"
#include "ui/workspace/compound_gain_frame.h"
#include "ui/workspace/invested_growth_frame.h"
#include "ui/workspace/mortgage_tables_frame.h"
#include "ui/workspace/pension_growth_frame.h"
#include "ui/workspace/retired_income_frame.h"

namespace {

constexpr int PensionGrowthTab = 0;
constexpr int MortgageTablesTab = 1;
constexpr int InvestedGrowthTab = 2;
constexpr int RetiredIncomeTab = 3;
constexpr int CompoundGainTab = 4;
constexpr int CapitalRequiredTab = 5;

const char* const TabCaptions[] = {"Pension growth", "Mortgage tables", "Invested growth",
                                   "Retired income", "Compound gain",   "Capital required"};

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
    // sizeHint); on a small screen the report scrolls sideways before the calculator does.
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
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("SSTab1");
    // All six tabs are in view unless the window is made narrower than they are.
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // The arrow keys on the tabs do what their scroll buttons do: no Tab stops of their own.
    for (QToolButton* scroll : m_tabs->tabBar()->findChildren<QToolButton*>()) {
        scroll->setFocusPolicy(Qt::NoFocus);
    }
    m_calculators[MortgageTablesTab] = new MortgageTablesFrame(m_results);
    m_calculators[InvestedGrowthTab] = new InvestedGrowthFrame(m_results);
    m_calculators[RetiredIncomeTab] = new RetiredIncomeFrame(m_results);
    m_calculators[CompoundGainTab] = new CompoundGainFrame(m_results);
    m_calculators[PensionGrowthTab] = new PensionGrowthFrame(m_results);
    m_calculators[CapitalRequiredTab] = new CapitalRequiredFrame(m_results);
    for (int tab = 0; tab < TabCount; ++tab) {
        // The calculators still to come show an empty frame.
        m_frames[tab] = m_calculators[tab] != nullptr ? m_calculators[tab] : new QFrame;
        m_frames[tab]->setObjectName(QString("FrameAll_%1").arg(tab));
        m_frames[tab]->hide();
        // A page wider than its calculator leaves the room at the right, so no label moves away
        // from its box.
        auto* page = new QWidget;
        auto* row = new QHBoxLayout(page);
        row->addWidget(m_frames[tab]);
        row->addStretch();
        m_tabs->addTab(new ScrollPage(page), TabCaptions[tab]);
    }

    auto* resultsLabel = new QLabel(QString(44, u' ') + "Results", this);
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
    for (CalculatorFrame* calculator : m_calculators) {
        if (calculator != nullptr) {
            tabOrder << calculator->tabOrder();
        }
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
    if (m_calculators[selected] != nullptr) {
        m_calculators[selected]->applyDefaults();
    }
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

QSize TqInvest::sizeHint() const {
    // Room for the largest calculator, not only the one shown, for the six tabs side by side and
    // for a 45-character report line: the page scrolls, and the tabs, only when the window is
    // made smaller.
    const QSize shown = m_frames[m_tabs->currentIndex()]->sizeHint();
    QSize largest = shown;
    for (const QWidget* frame : m_frames) {
        largest = largest.expandedTo(frame->sizeHint());
    }
    const QSize grow = largest - shown;
    const int tabsWidth = m_tabs->tabBar()->sizeHint().width() +
                          2 * m_tabs->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap);
    const int tabsShort = tabsWidth - (m_tabs->sizeHint().width() + grow.width());
    const int reportShort = reportBoxWidth(m_results, 45) - m_results->sizeHint().width();
    return QWidget::sizeHint() +
           QSize(grow.width() + std::max(0, tabsShort) + std::max(0, reportShort), grow.height());
}
