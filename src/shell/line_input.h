#pragma once

#include <QString>
#include <functional>

class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// What the one-line input dialogs have in common: a green line that the dialog filters the keys
// of, an accept button on the left and a cancel button on the right.
struct LineInput {
    QLineEdit* line = nullptr;
    QPushButton* accept = nullptr;
    QHBoxLayout* buttons = nullptr;  // for the dialog to place below the line
};

struct LineInputNames {
    QString line, accept, acceptCaption, cancel;
};

// Accept hands the line's text to `accepted` and closes the dialog; cancel rejects it.
LineInput makeLineInput(QDialog* dialog, const LineInputNames& names,
                        std::function<void(const QString&)> accepted);
