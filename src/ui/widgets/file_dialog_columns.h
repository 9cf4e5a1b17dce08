#pragma once

class QFileDialog;
class QWidget;

// Makes Qt's file dialog large enough that its list shows the name, size, type and date columns in
// full, side by side, within the screen of `parent`; on a small screen the names give up room
// first.
void showFileColumns(QFileDialog& dialog, const QWidget* parent);
