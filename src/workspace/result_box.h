#pragma once

#include <QLabel>

#include "workspace/box_format.h"

// A figure the program computes and shows beside the input boxes: white, locked, right-aligned
// in its box's format. The user can select and copy it but never type into it.
class ResultBox : public QLabel {
    Q_OBJECT
public:
    ResultBox(const QString& objectName, BoxFormat format, QWidget* parent = nullptr);

    void setFormat(BoxFormat format) { m_format = std::move(format); }
    // Shows `value` as an input box of the same format would show it.
    void setValue(Money value);

private:
    BoxFormat m_format;
};
