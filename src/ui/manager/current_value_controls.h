#pragma once

#include <array>

class InputField;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The controls of the current value page, handed to the code that works on them. Row i of the
// arrays is fund i + 1.
struct CurrentValueControls {
    static constexpr int FundRows = 18;
    std::array<QLabel*, FundRows> names{};       // CVFundName_i
    std::array<InputField*, FundRows> prices{};  // CVInPrice_i
    std::array<QLabel*, 2> priceCaptions{};      // CVPriceCaption_i, over each column of prices
    QPushButton* calculate = nullptr;            // CVCalc
    QPushButton* print = nullptr;                // CVPrint
    QPushButton* graph = nullptr;                // CVGraph
    QPushButton* help = nullptr;                 // CVHelp
    QPushButton* exit = nullptr;                 // CVExit
    QPlainTextEdit* results = nullptr;           // CVResults
};
