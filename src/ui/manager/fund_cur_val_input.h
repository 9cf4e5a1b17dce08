#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the number of the record to correct (EditMode 1) or to delete, as the fund's listing
// numbers it. Leaves the typed text in DialogAnswer, or an empty text when cancelled in any way.
class FundCurValInput : public QDialog {
    Q_OBJECT
public:
    explicit FundCurValInput(QWidget* workWindow);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPassesFilter(QChar key) const;

    bool m_correcting;
    QLineEdit* m_number;
    QPushButton* m_accept;
};

// Shows FundCurValInput modally over the work window and returns DialogAnswer.
QString askRecordNumber(QWidget* workWindow);
