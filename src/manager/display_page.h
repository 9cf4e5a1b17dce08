#pragma once

#include <QFrame>
#include <QStringList>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Tab 3, "Display data": the fund list and the report box of the record listings.
class DisplayPage : public QFrame {
    Q_OBJECT
public:
    explicit DisplayPage(QWidget* parent = nullptr);

    // Fills the fund list in row order and selects its first entry.
    void refresh(const QStringList& fundNames);

    QPlainTextEdit* results() const { return m_results; }
    QPushButton* exitButton() const { return m_exit; }

private:
    QListWidget* m_funds;
    QPushButton* m_exit;
    QPlainTextEdit* m_results;
};
