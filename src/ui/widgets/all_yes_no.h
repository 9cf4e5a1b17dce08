#pragma once

#include <QDialog>

// Asks the question whose number is in QuestionNumber and leaves the answer there: 6 for Yes,
// 0 for No. Closed any other way it leaves the question's own number: no answer
// (Answer::Dismissed).
class AllYesNo : public QDialog {
    Q_OBJECT
public:
    // The button that Enter presses at first; No where Yes would throw data away (the delete
    // questions always).
    enum class Preset { Yes, No };

    explicit AllYesNo(QWidget* workWindow, Preset preset = Preset::Yes);

protected:
    void showEvent(QShowEvent* event) override;
};
