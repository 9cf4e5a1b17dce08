#pragma once

#include <QFrame>
#include <QStringList>

#include "ui/manager/display_controls.h"

class QPlainTextEdit;
class QPushButton;
class RecordsDisplayController;

// Tab 3, "Display data": the fund list and the report box of the record listings.
class DisplayPage : public QFrame {
    Q_OBJECT
public:
    explicit DisplayPage(QWidget* parent = nullptr);

    // Fills the fund list in row order and selects its first entry; the report box is empty and
    // the help closed.
    void refresh(const QStringList& fundNames);

    const DisplayControls& controls() const { return m_controls; }
    QPlainTextEdit* results() const { return m_controls.results; }
    QPushButton* exitButton() const { return m_controls.exit; }
    // The list or boxes in Enter order, the page's buttons, the report.
    QList<QWidget*> tabOrder() const;

private:
    DisplayControls m_controls;
    RecordsDisplayController* m_controller;
};
