#pragma once

#include <QList>
#include <QWidget>

class CalculatorFrame;
class QPlainTextEdit;
class QTabWidget;

// The calculator workspace: six calculators on the tabs of SSTab1, sharing the Results box.
// A top-level window that deletes itself on close; the start menu shows itself again when it is
// destroyed.
class TqInvest : public QWidget {
    Q_OBJECT
public:
    explicit TqInvest(QWidget* parent = nullptr);

    QSize sizeHint() const override;

private:
    // The tab set-up: throws the previous calculator's state away and shows the selected one
    // with its defaults.
    void ChangeSSTab();
    void onHowToUse();
    void onClearResults();
    void onAllGraphs();
    // The table of the report in Results as CSV; empty for a help text or a report without one.
    QString reportTable() const;

    QTabWidget* m_tabs;
    QPlainTextEdit* m_results;
    QList<CalculatorFrame*> m_frames;  // FrameAll, one for each tab of CalculatorTabs
};
