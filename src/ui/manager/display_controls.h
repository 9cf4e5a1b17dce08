#pragma once

class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The controls of the display page, handed to the code that works on them.
struct DisplayControls {
    QListWidget* funds = nullptr;       // DDispFunds
    QPushButton* displayAll = nullptr;  // DDisplall
    QPushButton* print = nullptr;       // DPrint
    QPushButton* help = nullptr;        // DHelp
    QPushButton* exit = nullptr;        // DExit
    QPlainTextEdit* results = nullptr;  // DDResults
};
