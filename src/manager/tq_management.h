#pragma once

#include <QWidget>

// The investment manager. A top-level window that deletes itself on close; the start menu shows
// itself again when it is destroyed. closeEvent refuses the close when the user goes back to save.
class TqManagement : public QWidget {
    Q_OBJECT
public:
    explicit TqManagement(QWidget* parent = nullptr);
};
