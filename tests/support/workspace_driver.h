#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "controls.h"
#include "dialog_script.h"

#include "ui/workspace/calculator_tabs.h"
#include "ui/workspace/tq_invest.h"

// The calculator workspace on screen, driven as a user would: mouse clicks, keys and tabs. Every
// message box shown meanwhile is closed and its number kept.
class WorkspaceDriver {
public:
    static constexpr int PensionGrowthTab = calculatorTabOf<PensionGrowthFrame>();
    static constexpr int MortgageTablesTab = calculatorTabOf<MortgageTablesFrame>();
    static constexpr int InvestedGrowthTab = calculatorTabOf<InvestedGrowthFrame>();
    static constexpr int RetiredIncomeTab = calculatorTabOf<RetiredIncomeFrame>();
    static constexpr int CompoundGainTab = calculatorTabOf<CompoundGainFrame>();
    static constexpr int CapitalRequiredTab = calculatorTabOf<CapitalRequiredFrame>();

    // Call from initTestCase: the currency symbol setting is read from a scratch store, and
    // a printer that is never there answers Print with message 40 instead of printing.
    static void useTestSettings();

    // A fresh program state and empty settings; the workspace opens with open().
    WorkspaceDriver();
    ~WorkspaceDriver();

    // A new workspace, active and on its opening tab.
    bool open();
    TqInvest* window() const { return m_window; }

    template <typename T = QWidget>
    T* control(const QString& name) const {
        return ::control<T>(m_window.data(), name);
    }

    QString results() const;
    QList<int> messages() const { return m_messages->messages; }
    DialogScript& messageRecorder() { return *m_messages; }

    void clickTab(int tab);
    // Clicks the control (an option on its mark) and brings the window back to the front.
    void click(const QString& name);
    // Keys go where the focus is, as typed keys do.
    void type(const QString& keys);
    void press(Qt::Key key);
    // Clicks into the box, types the keys and presses Enter.
    void typeInto(const QString& name, const QString& keys);
    // The focused control; the list rather than its edit part.
    static QString focusName();
    // Clicks `first`, then presses Enter `presses` times: where the focus went, in order.
    QStringList enterOrderFrom(const QString& first, int presses);
    // Clicks the Print button and returns what it handed to the printing step (ReportTexts
    // element 2 when set, else element 1) with lines ending as in Results, taken while Print's
    // message shows; the test's printer is never there, so one always does.
    QString printedBy(const QString& printButton);

private:
    std::unique_ptr<DialogScript> m_messages;
    QPointer<TqInvest> m_window;
};
