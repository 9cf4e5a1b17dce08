#pragma once

#include <QFrame>
#include <QStringList>

class InputField;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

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

    QPlainTextEdit* results() const { return m_results; }
    QPushButton* exitButton() const { return m_exit; }

private:
    void toggleHelp();
    void print();
    QWidget* buildFundRow();
    QGroupBox* buildRecordInput();
    QWidget* buildButtonRow();

    QComboBox* m_funds;
    QLabel* m_fundCount;
    QLabel* m_recordCount;
    QLabel* m_databaseName;
    QComboBox* m_transType;
    QPushButton* m_help;
    QPushButton* m_exit;
    QPlainTextEdit* m_results;
    QString m_todayText;  // TodayText: the sample lines of the help show it
};
