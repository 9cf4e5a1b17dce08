#pragma once

#include <QWidget>

// The start menu: opens a fresh work window, shows itself again when that window is gone, and
// the program ends when it is closed.
class TqStart : public QWidget {
    Q_OBJECT
public:
    explicit TqStart(QWidget* parent = nullptr);

    // What "Investment manager" does; with a file named, the manager then reads that file as
    // its "Open file" tab does with the file chosen there.
    void openInvestmentManager(const QString& databaseFile = QString());

private:
    void openWorkWindow(QWidget* workWindow);
};
