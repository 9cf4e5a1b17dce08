#pragma once

#include <QObject>

class QWidget;

#include "ui/manager/display_controls.h"

// The behaviour of the Display data tab: a fund's records on a double-click, every fund's on
// "&Display all funds", the help and printing. Works on the controls the page hands it and on the
// program-wide database and state.
class RecordsDisplayController : public QObject {
    Q_OBJECT
public:
    RecordsDisplayController(QWidget* page, const DisplayControls& controls);

    // "&Help" again, the help text gone from the report box.
    void closeHelp();
    // The records of the report shown as CSV; empty while the box is empty or shows the help.
    QString shownTable() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void displayChosenFund();
    void displayAllFunds();
    void toggleHelp();
    void print();
    // DisplayFundRecords of ActiveFund into ReportTexts element 1 and the report box.
    void showRecords();

    QWidget* m_page;
    int m_shownFund = 0;  // ActiveFund of the report last shown
    DisplayControls m_controls;
};
