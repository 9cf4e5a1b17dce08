#pragma once

#include <QLineEdit>
#include <functional>

#include "workspace/box_format.h"

// One input box of the program, calculators and investment manager alike: the whole text is
// selected and the clipboard emptied on entry, the first key replaces the figure, key filters
// by kind, Enter moves on, and on leaving the figure is stored in InputStore and reformatted.
// Per-box variations are settings, not subclasses.
class InputField : public QLineEdit {
    Q_OBJECT
public:
    InputField(const QString& objectName, BoxFormat format, int storeIndex,
               QWidget* parent = nullptr);

    // Where Enter sends the focus; the last box of a calculator names its Calculate button.
    void setNext(QWidget* next);
    // Runs when the first key of a visit empties the box (some calculators clear their report).
    void setFirstKeyHook(std::function<void()> hook);
    // Decimals allowed once per key when 3 or more (mortgage rate 3, investment manager 4).
    void setExtraDecimals(int decimals);
    // Pension growth: Delete empties the box and leaves EditedFlag alone.
    void setDeleteEmptiesBox(bool empties);

    // Stores `value` at the box's InputStore index and shows it as leaving the box would.
    void setValue(Money value);
};
