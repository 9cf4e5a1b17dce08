#pragma once

#include <QLabel>

#include "core/box_format.h"

// A figure the program computes and shows beside the input boxes: white, locked, right-aligned
// in its box's format. The user can select and copy it but never type into it.
class ResultBox : public QLabel {
    Q_OBJECT
public:
    ResultBox(const QString& objectName, BoxFormat format, QWidget* parent = nullptr);

    void setFormat(BoxFormat format);
    // Shows `value` as an input box of the same format would show it.
    void setValue(Money value);

    // Sized for the widest figure of its format, as an input box is, so that a new figure needs
    // no new layout of the window. A box without a field width is sized for its text.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QSize formatSize() const;

    BoxFormat m_format;
    mutable QSize m_formatSize;  // worked out when first asked, again after a change of look
};
