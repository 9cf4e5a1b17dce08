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
    DisplayControls m_controls;
};
