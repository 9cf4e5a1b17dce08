#pragma once

#include <QWidget>

// The calculator workspace. A top-level window that deletes itself on close; the start menu
// shows itself again when it is destroyed.
class TqInvest : public QWidget {
    Q_OBJECT
public:
    explicit TqInvest(QWidget* parent = nullptr);
};
