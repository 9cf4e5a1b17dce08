#pragma once

#include <QDialog>

#include "ui/widgets/character_filter.h"

class QLabel;
class QLineEdit;
class QPushButton;

// What the line may hold besides the dialog's own rule: each character `keeps` refuses is left
// out, and a notice under the line says so with `leftOutNotice`, in which %1 stands for the
// characters' names. Without `keeps` every character but the double quote is kept.
struct LineRule {
    CharacterFilter::Keeps keeps;
    QString leftOutNotice;
};

// Asks for one line of text and leaves it in InputDialogText, or "1" when cancelled in any way.
// The line never contains a double quote, since it may end up inside a quoted file field.
class PrinterHeaderInput : public QDialog {
    Q_OBJECT
public:
    // Empty captions keep the dialog's own prompt and accept caption.
    explicit PrinterHeaderInput(QWidget* workWindow, const QString& labelCaption = QString(),
                                const QString& acceptCaption = QString(),
                                const LineRule& rule = {});

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_line;
    QLabel* m_leftOut;
    QPushButton* m_accept;
};
