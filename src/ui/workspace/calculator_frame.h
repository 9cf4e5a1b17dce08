#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>
#include <functional>

#include "calc/calculation_outcome.h"

class InputField;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// One caption and the box, list or result beside it.
struct FrameRow {
    QString caption;
    QWidget* control;
};

// A frame of option buttons; option i is named <name>_i.
struct OptionGroup {
    QGroupBox* box = nullptr;
    QList<QRadioButton*> options;
    // The index of the selected option, -1 when none is.
    int selected() const;
};

// One calculator tab of the workspace. Owns the "&Calculate", "&Print" and "&Help" buttons
// (objectNames <prefix>Calculate, <prefix>Print, <prefix>Help) and the parts every calculator
// shares: the rows of captions and boxes with their Enter order, option groups, the failure trap
// and the print guard.
class CalculatorFrame : public QFrame {
    Q_OBJECT
public:
    CalculatorFrame(const QString& prefix, QPlainTextEdit* results, QWidget* parent = nullptr);

    // This tab's branch of the tab set-up: default inputs, lists and options.
    virtual void applyDefaults() = 0;

    QPushButton* calculateButton() const { return m_calculate; }
    // The page's controls in Tab order: the input boxes and lists in Enter order, the options,
    // then "&Calculate", "&Print" and "&Help".
    QList<QWidget*> tabOrder() const;

protected:
    // Builds the report into ReportTexts and says what Results and the messages show; may throw
    // (OverflowError and the like). Calculate shows message 3 once when it does and leaves the
    // earlier report as it was. EditedFlag is 0 when it runs: the box left for the button has
    // stored its figure.
    virtual CalculationOutcome calculate() = 0;
    // Puts the calculator's help text into ReportTexts element 1.
    virtual void help() = 0;

    // The usual page: the rows top to bottom, then `below` (option groups and the like) across
    // both columns, then the buttons. Enter runs through the rows' input boxes and lists in
    // order and from the last to Calculate. Returns the captions' labels, in row order.
    QList<QLabel*> buildPage(const QList<FrameRow>& rows, const QList<QWidget*>& below = {});
    // Places the rows in `grid` from `firstRow` on, captions left; returns their labels.
    QList<QLabel*> placeRows(QGridLayout* grid, int firstRow, const QList<FrameRow>& rows);
    // Enter moves from each input box or list of `controls` to the next, from the last to
    // Calculate. Result boxes and other controls in the list are passed over.
    void setEnterOrder(const QList<QWidget*>& controls);
    // A frame titled `title` holding one option per caption, top to bottom; a click on option i
    // runs `clicked(i)`.
    OptionGroup makeOptionGroup(const QString& title, const QString& name,
                                const QStringList& captions, std::function<void(int)> clicked);

    // Runs `action` inside the failure trap: when it throws, the workspace state and the chart
    // hand-over go back to what they were and message 3 is shown once; otherwise Results and the
    // messages show what it returned.
    void runTrapped(const std::function<CalculationOutcome()>& action);

    // Copies ReportTexts element 1 into the Results box.
    void showReport();
    // Empties ReportTexts element 1 and the Results box: a new figure or option makes the report
    // on screen out of date.
    void emptyReport();
    // The first key typed into any of `boxes` empties the report.
    void emptyReportOnFirstKey(const QList<InputField*>& boxes);
    QPlainTextEdit* results() const { return m_results; }
    // The row of three buttons, for a page not built by buildPage to place at its bottom.
    QWidget* buttonRow() const { return m_buttonRow; }

private:
    void onCalculate();
    void onPrint();
    void onHelp();

    QPlainTextEdit* m_results;
    QWidget* m_buttonRow;
    QPushButton* m_calculate;
    QList<QWidget*> m_enterOrder;  // the input boxes and lists Enter runs through
};
