#include "calculators/invested_growth_frame.h"

#include <QVBoxLayout>

InvestedGrowthFrame::InvestedGrowthFrame(QPlainTextEdit* results, QWidget* parent)
    : CalculatorFrame("IG", results, parent) {
    (new QVBoxLayout(this))->addWidget(buttonRow());
}

void InvestedGrowthFrame::applyDefaults() {}

void InvestedGrowthFrame::calculate() {}

void InvestedGrowthFrame::help() {}
