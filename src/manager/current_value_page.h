#pragma once

#include <QFrame>
#include <QStringList>
#include <array>

class InputField;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Tab 4, "Current value": a price box beside each fund's name, and the valuation report box.
class CurrentValuePage : public QFrame {
    Q_OBJECT
public:
    static constexpr int FundRows = 18;

    explicit CurrentValuePage(QWidget* parent = nullptr);

    // Row i shows fund i + 1 and its price text; the rows of funds that do not exist are empty and
    // locked.
    void refresh(const QStringList& fundNames, const QStringList& priceTexts);

    QPlainTextEdit* results() const { return m_results; }
    QPushButton* exitButton() const { return m_exit; }

private:
    std::array<QLabel*, FundRows> m_names;
    std::array<InputField*, FundRows> m_prices;
    QPushButton* m_exit;
    QPlainTextEdit* m_results;
};
