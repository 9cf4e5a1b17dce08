#pragma once

#include <QString>
#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What the one-line input dialogs have in common, so that they look alike: a yellow prompt above
// a green line that the dialog filters the keys of, then an accept button on the left and a
// cancel button on the right.
struct LineInput {
    QLabel* prompt = nullptr;
    QLineEdit* line = nullptr;
    QPushButton* accept = nullptr;
    QVBoxLayout* layout = nullptr;  // the dialog's own: prompt, line, buttons
};

struct LineInputNames {
    QString prompt, promptCaption, line, accept, acceptCaption, cancel;
};

// Accept hands the line's text to `accepted` and closes the dialog; cancel rejects it.
LineInput makeLineInput(QDialog* dialog, const LineInputNames& names,
                        std::function<void(const QString&)> accepted);
