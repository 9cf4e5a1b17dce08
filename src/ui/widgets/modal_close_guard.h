#pragma once

class QDialog;
class QWidget;

// Refuses to close `window` while a modal dialog is on screen above it, as the window system does
// with its close box: the handler that opened the dialog still runs inside the window, which
// would be deleted under it. A button's delayed click (Alt with its access key) can still land
// then and ask for the close.
void keepOpenUnderModalDialogs(QWidget* window);

// Alive while a dialog runs over `window`'s window: a deletion of that window asked for then
// (a close that deletes it, deleteLater) waits until the hold ends, so that neither the dialog
// nor the handler that opened it loses its window under it.
class WindowHold {
public:
    explicit WindowHold(QWidget* window);
    ~WindowHold();
    WindowHold(const WindowHold&) = delete;
    WindowHold& operator=(const WindowHold&) = delete;

private:
    class Filter;
    Filter* m_filter = nullptr;
};

// Runs `dialog`, made on the heap over its work window, with that window held, and deletes it;
// returns how it ended. A window that code deletes outright takes the dialog with it (Rejected).
int execHeld(QDialog* dialog);
