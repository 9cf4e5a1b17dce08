#include "workspace/tq_invest.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calculators/capital_required_frame.h"
#include "calculators/compound_gain_frame.h"
#include "calculators/invested_growth_frame.h"
#include "calculators/mortgage_tables_frame.h"
#include "calculators/pension_growth_frame.h"
#include "calculators/retired_income_frame.h"
#include "charts/tq_graph.h"
#include "shell/keyboard_conventions.h"
#include "shell/report_font.h"
#include "state/currency_setting.h"
#include "state/program_state.h"
#include "workspace/calculator_frame.h"
#include "workspace/calculator_state.h"
#include "workspace/how_to_use.h"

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
    results->setFixedWidth(340);  // room for a 45-character report line
    results->setMinimumHeight(520);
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
    m_tabs->setUsesScrollButtons(false);  // all six tabs in view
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
        auto* page = new QWidget;
        (new QVBoxLayout(page))->addWidget(m_frames[tab]);
        m_tabs->addTab(page, TabCaptions[tab]);
    }

    auto* resultsLabel = new QLabel(QString(44, u' ') + "Results", this);
    auto addButton = [this](const char* name, const QString& caption, auto slot) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    const QList<QWidget*> windowButtons = {
        addButton("ExitProgram", "E&xit to menu", &QWidget::close),
        addButton("HowToUse", "How to &use", &TqInvest::onHowToUse),
        addButton("AllGraphs", "&Graph", &TqInvest::onAllGraphs),
        addButton("ClearResults", "Clear &results", &TqInvest::onClearResults)};
    auto* buttons = new QHBoxLayout;
    for (QWidget* button : windowButtons) {
        buttons->addWidget(button);
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_tabs, 0, 0, 2, 1);
    layout->addWidget(resultsLabel, 0, 1);
    layout->addWidget(m_results, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);

    // Tab runs through the calculator's page, then the window's buttons, the report and the tabs;
    // the hidden pages are passed over.
    QList<QWidget*> tabOrder;
    for (CalculatorFrame* calculator : m_calculators) {
        if (calculator != nullptr) {
            tabOrder << calculator->tabOrder();
        }
    }
    tabOrder << windowButtons << m_results << m_tabs->tabBar();
    setTabOrderOf(tabOrder);
    installKeyboardConventions();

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
        openChartWindow(this);
    }
}
