#pragma once

#include <QFrame>
#include <QStringList>

#include "ui/manager/current_value_controls.h"

class CurrentValueController;
class QPlainTextEdit;
class QPushButton;

// Tab 4, "Current value": a price box beside each fund's name, and the valuation report box.
class CurrentValuePage : public QFrame {
    Q_OBJECT
public:
    static constexpr int FundRows = CurrentValueControls::FundRows;

    explicit CurrentValuePage(QWidget* parent = nullptr);

    // Row i shows fund i + 1 and its price text; the rows of funds that do not exist are hidden,
    // empty and locked, and leave their room to the report.
    void refresh(const QStringList& fundNames, const QStringList& priceTexts);

    const CurrentValueControls& controls() const { return m_controls; }
    QPlainTextEdit* results() const { return m_controls.results; }
    QPushButton* exitButton() const { return m_controls.exit; }
    // The list or boxes in Enter order, the page's buttons, the report.
    QList<QWidget*> tabOrder() const;

private:
    CurrentValueControls m_controls;
    CurrentValueController* m_controller;
};
