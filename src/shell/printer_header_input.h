#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for one line of text and leaves it in InputDialogText, or "1" when cancelled in any way.
// The line never contains a double quote, since it may end up inside a quoted file field.
class PrinterHeaderInput : public QDialog {
    Q_OBJECT
public:
    // Empty captions keep the dialog's own prompt and accept caption.
    explicit PrinterHeaderInput(QWidget* workWindow, const QString& labelCaption = QString(),
                                const QString& acceptCaption = QString());

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_line;
    QPushButton* m_accept;
};
