#pragma once

#include "workspace/calculator_frame.h"

class CompoundGainFrame : public CalculatorFrame {
    Q_OBJECT
public:
    explicit CompoundGainFrame(QPlainTextEdit* results, QWidget* parent = nullptr);

    void applyDefaults() override;

protected:
    void calculate() override;
    void help() override;
};
