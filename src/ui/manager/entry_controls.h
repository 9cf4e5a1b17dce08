#pragma once

class InputField;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The controls of the entry page that its controller works on, handed over when the page is
// built: a renamed or missing control is a compile error, not a failure at run time.
struct EntryControls {
    QComboBox* funds = nullptr;            // EFunds
    QComboBox* transType = nullptr;        // ETransType
    InputField* date = nullptr;            // EInDate
    InputField* price = nullptr;           // EInPrice
    InputField* shares = nullptr;          // EInNumShrs
    InputField* fees = nullptr;            // EInComm
    InputField* cashDividend = nullptr;    // EInCashDiv
    QPushButton* createFund = nullptr;     // ECreateFund
    QPushButton* addRecord = nullptr;      // EAddaRec
    QPushButton* correctRecord = nullptr;  // ECorrectRec
    QPushButton* deleteRecord = nullptr;   // EDelRec
    QPlainTextEdit* results = nullptr;     // EResults
    QLabel* fundCount = nullptr;           // ENumFunds
    QLabel* recordCount = nullptr;         // ENumRec
    QLabel* databaseName = nullptr;        // EDbaseName
};
