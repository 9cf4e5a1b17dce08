#pragma once

#include <QWidget>

// The start menu: opens a fresh work window, shows itself again when that window is gone, and
// the program ends when it is closed.
class TqStart : public QWidget {
    Q_OBJECT
public:
    explicit TqStart(QWidget* parent = nullptr);

private:
    void openWorkWindow(QWidget* workWindow);
};
