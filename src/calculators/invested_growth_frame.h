#pragma once

#include "workspace/calculator_frame.h"

class InvestedGrowthFrame : public CalculatorFrame {
    Q_OBJECT
public:
    explicit InvestedGrowthFrame(QPlainTextEdit* results, QWidget* parent = nullptr);

    void applyDefaults() override;

protected:
    void calculate() override;
    void help() override;
};
