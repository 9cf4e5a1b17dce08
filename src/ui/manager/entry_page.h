#pragma once

#include <QFrame>
#include <QStringList>

class InputField;
class QComboBox;
class QGroupBox;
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

// Tab 2, "Add - edit records": the fund and type lists, the record entry row, the counts, and the
// report box that shows the fund's record listing or the help text.
class EntryPage : public QFrame {
    Q_OBJECT
public:
    explicit EntryPage(QWidget* parent = nullptr);

    // What the page shows after every change of tab: the prompt in the fund list, the listing
    // (help closed), the funds in row order, the counts and the database name, the six types.
    void refresh(const QStringList& fundNames, int recordCount, const QString& databaseName);

    // Closes the help, if shown, and shows the record listing again (ERunHelp).
    void runHelp();

    QPlainTextEdit* results() const { return m_controls.results; }
    QPushButton* exitButton() const { return m_exit; }
    // The lists and boxes in Enter order, the page's buttons, the report.
    QList<QWidget*> tabOrder() const;

private:
    void toggleHelp();
    void print();
    QWidget* buildFundRow();
    QGroupBox* buildRecordInput();
    QWidget* buildButtonRow();

    EntryControls m_controls;
    QPushButton* m_print;
    QPushButton* m_help;
    QPushButton* m_exit;
    QString m_todayText;  // TodayText: the sample lines of the help show it
};
