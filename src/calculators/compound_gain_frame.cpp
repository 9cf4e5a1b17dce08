#include "calculators/compound_gain_frame.h"

#include <QVBoxLayout>

CompoundGainFrame::CompoundGainFrame(QPlainTextEdit* results, QWidget* parent)
    : CalculatorFrame("CG", results, parent) {
    (new QVBoxLayout(this))->addWidget(buttonRow());
}

void CompoundGainFrame::applyDefaults() {}

void CompoundGainFrame::calculate() {}

void CompoundGainFrame::help() {}
