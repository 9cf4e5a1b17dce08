#include "ui/charts/tq_graph.h"

#include <QAction>
#include <QBarCategoryAxis>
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
#include <algorithm>
#include <exception>

#include "chartdata/chart_labels.h"
#include "funds/fund_database.h"
#include "funds/manager_session.h"
#include "state/dialog_texts.h"
#include "state/program_state.h"
#include "ui/charts/chart_builder.h"
#include "ui/charts/chart_image.h"
#include "ui/charts/print_chart.h"
#include "ui/widgets/button_widths.h"
#include "ui/widgets/dialogs.h"
#include "ui/widgets/modal_close_guard.h"
#include "ui/widgets/out_of_memory.h"

namespace {

QPushButton* makeButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// The buttons of the fund chart, each re-charting one column of the fund values.
struct FundButton {
    const char* name;
    const char* caption;
    FundValueColumn column;
};

const FundButton FundButtons[] = {
    {"CVGainDollars", "&Gain/Loss $", FundValueColumn::GainDollars},
    {"CVGainPercent", "Gain/&Loss %", FundValueColumn::GainPercent},
    {"CVTotValue", "&Current value", FundValueColumn::CurrentValue},
};

QStringList fundNames() {
    return fundNamesOf(fundDatabase());
}

// Large enough to read a chart of 40 years or of every fund, with room beneath the bars for the
// longest name standing upright; the window conventions keep it on the screen.
QSize openingSize(const QChart* chart) {
    QSize size(960, 600);
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        auto* named = qobject_cast<QBarCategoryAxis*>(axis);
        if (named == nullptr || named->labelsAngle() == 0) {
            continue;
        }
        const QFontMetrics metrics(named->labelsFont());
        int longest = 0;
        for (const QString& name : named->categories()) {
            longest = std::max(longest, metrics.horizontalAdvance(name));
        }
        size.rheight() += longest;
    }
    return size;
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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exit);
    buttons->addWidget(print);
    QList<QPushButton*> row = {exit, print};
    for (const FundButton& fund : FundButtons) {
        QPushButton* button = makeButton(fund.name, fund.caption, this);
        connect(button, &QPushButton::clicked, this,
                [this, column = fund.column] { onFundColumn(column); });
        button->setVisible(layout.fundButtons);
        buttons->addWidget(button);
        m_fundButtons.append(button);
    }
    row << m_fundButtons;
    matchButtonWidths(row);
    buttons->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addLayout(buttons);

    setWindowTitle(layout.windowCaption.isEmpty() ? QStringLiteral("Chart") : layout.windowCaption);
    showLayout(layout);
    resize(openingSize(m_view->chart()));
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
    } catch (const std::bad_alloc&) {
        tellOutOfMemory(this);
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

void openChartWindow(QWidget* workWindow) {
    ChartLayout layout;
    try {
        layout = buildChartLayout(programState(), fundNames());
    } catch (const std::bad_alloc&) {
        tellOutOfMemory(workWindow);
        return;
    } catch (const std::exception&) {
        showMessage(Message::CannotDrawGraph, workWindow);
        return;
    }
    execHeld(new TqGraph(layout, workWindow));
}
