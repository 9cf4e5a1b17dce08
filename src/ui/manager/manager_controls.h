#pragma once

#include <QString>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Building blocks the manager's pages share.

// A read-only report box in the report face, wide enough for a 96-character report line and
// asking for room to show twenty of them.
QPlainTextEdit* makeReportBox(const QString& objectName, QWidget* parent);

// Prints what the report box shows, or says there is nothing to print.
void printReportBox(const QPlainTextEdit& box);

QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent);

// A list with an edit part in the light green of the boxes the user fills in.
QComboBox* makeGreenCombo(const QString& objectName, QWidget* parent);
