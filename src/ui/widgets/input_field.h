#pragma once

#include <QLineEdit>
#include <functional>

#include "core/box_format.h"

// One input box of the program, calculators and investment manager alike: the whole text is
// selected and the clipboard emptied on entry, the first key replaces the figure, key filters
// by kind, Enter moves on, and on leaving the figure is stored in InputStore and reformatted.
// Per-box variations are settings, not subclasses.
//
// Typed keys are the only way in: paste (keys, context menu, middle button), drops and input
// method text are refused or sent through the same key filters.
class InputField : public QLineEdit {
    Q_OBJECT
public:
    InputField(const QString& objectName, BoxFormat format, int storeIndex,
               QWidget* parent = nullptr);

    // The kind, pattern and width can change with a calculator's option; the box keeps its text
    // until the next value is shown.
    void setFormat(BoxFormat format);
    const BoxFormat& format() const { return m_format; }
    // A locked box holds a figure the program computes: white, not typed into, never storing on
    // leaving. Unlocked it is an input box again.
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }

    // Where Enter sends the focus; the last box of a calculator names its Calculate button.
    void setNext(QWidget* next);
    // Runs when the first key of a visit empties the box (some calculators clear their report).
    void setFirstKeyHook(std::function<void()> hook);
    // Decimals allowed once per key when 3 or more (mortgage rate 3, investment manager 4).
    void setExtraDecimals(int decimals);
    // Pension growth: Delete empties the box and leaves EditedFlag alone.
    void setDeleteEmptiesBox(bool empties);
    // Record entry: on entry only the clipboard is emptied; the text is not selected.
    void setSelectAllOnFocus(bool selects);

    // Where the box keeps its figure: its InputStore element, unless `cell` names another place
    // (the manager's price boxes keep theirs in their fund's row of FundValueTable).
    void setStoreCell(std::function<Money&()> cell);

    // Stores `value` where the box keeps its figure and shows it as leaving the box would.
    void setValue(Money value);

Q_SIGNALS:
    // A typed character or a paste was swallowed; the box beeps.
    void keyRefused();
    // Leaving the box stored a typed figure (after it was rewritten), so a page can recompute.
    void figureStored(Money value);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The key-press step for one character; true when the character goes into the box.
    bool acceptCharacter(QChar key);
    void typeCharacters(const QString& characters, bool fromKeypad = false);
    void emptyOnFirstKey();
    void leave();
    void storeTypedFigure();
    void applyFormat();
    Money& storedFigure();

    BoxFormat m_format;
    int m_storeIndex;
    std::function<Money&()> m_storeCell;
    QWidget* m_next = nullptr;
    std::function<void()> m_firstKeyHook;
    int m_extraDecimals = 0;
    bool m_deleteEmptiesBox = false;
    bool m_selectAllOnFocus = true;
    bool m_locked = false;
    bool m_selectAfterClick = false;  // the click that brought the focus would drop the selection
};
