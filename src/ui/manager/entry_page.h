#pragma once

#include <QFrame>
#include <QStringList>

#include "ui/manager/entry_controls.h"

class QGroupBox;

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
