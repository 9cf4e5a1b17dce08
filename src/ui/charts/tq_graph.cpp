#include "ui/charts/tq_graph.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <exception>

#include "chartdata/chart_labels.h"
#include "funds/fund_database.h"
#include "funds/manager_session.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/charts/chart_builder.h"
#include "ui/charts/chart_image.h"
#include "ui/charts/print_chart.h"
#include "ui/widgets/dialogs.h"

namespace {

QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QStringList fundNames() {
    return fundNamesOf(fundDatabase());
}

}  // namespace

TqGraph::TqGraph(const ChartLayout& layout, QWidget* workWindow) : QDialog(workWindow) {
    setObjectName("TqGraph");
    m_view = new QChartView(this);
    m_view->setObjectName("MSChart1");
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setMinimumSize(360, 240);

    auto* copy = new QAction("Copy image", this);
    copy->setObjectName("CopyImage");
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TqGraph::copyImage);
    auto* save = new QAction("Save image as…", this);
    save->setObjectName("SaveImage");
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &TqGraph::saveImage);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_view->addActions({copy, save});
    addActions({copy, save});  // the shortcuts work wherever the focus is in the window

    auto* exit = makeButton("TqGExit", "E&xit", this);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* print = makeButton("TqGPrint", "&Print", this);
    connect(print, &QPushButton::clicked, this, &TqGraph::onPrint);
    const std::pair<const char*, const char*> fundButtons[] = {
        {"CVGainDollars", "&Gain/Loss $"},
        {"CVGainPercent", "Gain/&Loss %"},
        {"CVTotValue", "&Current value"},
    };
    const FundValueColumn columns[] = {FundValueColumn::GainDollars, FundValueColumn::GainPercent,
                                       FundValueColumn::CurrentValue};
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exit);
    buttons->addWidget(print);
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = makeButton(fundButtons[i].first, fundButtons[i].second, this);
        connect(button, &QPushButton::clicked, this,
                [this, column = columns[i]] { onFundColumn(column); });
        button->setVisible(layout.fundButtons);
        buttons->addWidget(button);
        m_fundButtons.append(button);
    }
    buttons->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addLayout(buttons);

    setWindowTitle(layout.windowCaption.isEmpty() ? QStringLiteral("Chart") : layout.windowCaption);
    showLayout(layout);
    resize(640, 450);
    exit->setFocus();
}

void TqGraph::showLayout(const ChartLayout& layout) {
    QChart* chart = makeChart(layout, programState().currencySymbol, ChartInk::Screen);
    if (!chart->series().isEmpty()) {
        auto* bars = static_cast<QBarSeries*>(chart->series().constFirst());
        connect(bars, &QBarSeries::hovered, this,
                [this, bars](bool resting, int point, QBarSet* set) {
                    showBarValue(resting, point, int(bars->barSets().indexOf(set)));
                });
    }
    QChart* previous = m_view->chart();
    m_view->setChart(chart);
    delete previous;
    m_layout = layout;
}

void TqGraph::showBarValue(bool resting, int point, int series) {
    if (!resting) {
        QToolTip::hideText();
        return;
    }
    QString readOut = pointReadOut(m_layout, series, point, programState().currencySymbol);
    // A tip that looks like markup is shown as markup; a fund's name stands as it was typed.
    if (Qt::mightBeRichText(readOut)) {
        readOut = "<p style='white-space:pre'>" + readOut.toHtmlEscaped() + "</p>";
    }
    QToolTip::showText(QCursor::pos(), readOut, m_view);
}

void TqGraph::onFundColumn(FundValueColumn column) {
    if (programState().chart.chartSource != int(ChartSourceKind::FundValues)) {
        return;
    }
    try {
        showLayout(fundValueLayout(programState(), column, fundNames()));
    } catch (const std::exception&) {
        // The chart shown stays; nothing half-built replaces it.
        showMessage(Message::CannotDrawGraph, this);
    }
}

void TqGraph::onPrint() {
    if (!askQuestion(Question::ContinueWithPrintout, this)) {
        return;
    }
    const bool colour = askQuestion(Question::PrintInColor, this);
    printChart(this, m_layout, programState().currencySymbol, m_view->size(), colour);
}

void TqGraph::copyImage() {
    copyChartImage(m_view);
}

void TqGraph::saveImage() {
    if (!saveChartImage(m_view, windowTitle())) {
        showMessage(Message::CannotSaveImage, this);
    }
}

bool chartReady(bool reportShown, QWidget* workWindow) {
    if (!reportShown || programState().chart.chartPointCount == 0) {
        showMessage(Message::NoDataToGraph, workWindow);
        return false;
    }
    return true;
}

void openChartWindow(QWidget* workWindow) {
    ChartLayout layout;
    try {
        layout = buildChartLayout(programState(), fundNames());
    } catch (const std::exception&) {
        showMessage(Message::CannotDrawGraph, workWindow);
        return;
    }
    TqGraph(layout, workWindow).exec();
}
