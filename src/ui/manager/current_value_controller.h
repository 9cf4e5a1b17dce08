#pragma once

#include <QObject>

class QWidget;

#include "ui/manager/current_value_controls.h"

class InputField;

// The behaviour of the Current value tab: the price boxes, Calculate with its checks and report,
// the help, printing and the chart hand-over. Works on the controls the page hands it and on the
// program-wide database and state; each price is kept in its fund's row of FundValueTable.
class CurrentValueController : public QObject {
    Q_OBJECT
public:
    CurrentValueController(QWidget* page, const CurrentValueControls& controls);

    // Enter moves from a fund's price box to the next fund's, and from the last fund's to
    // "&Calculate".
    void setFundCount(int funds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void calculate();
    // Message 28 and EditMode 10 when a fund has no record.
    void EmptyFundCheck();
    void showHelp();
    void print();
    void graph();
    // The first key of a visit to a price box: the report no longer matches the prices.
    void dropReport();
    // Delete removes text without counting as typing: leaving the box then keeps its price, and
    // the box shows it again.
    bool deleteWithoutEdit(InputField* box, QEvent* event);

    QWidget* m_page;
    CurrentValueControls m_controls;
    InputField* m_deletedIn = nullptr;  // the box whose text Delete changed during this visit
};
