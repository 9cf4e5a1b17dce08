#pragma once

#include <QString>

class QWidget;

// The file dialog of the investment manager. For FileDialogMode 1 it asks for a database file
// to open, for 2 where to save one; it starts in `folder` with ChosenPath as the preset file
// name. Afterwards ChosenPath is the full path chosen, or FileDialogMode is 9 and ChosenPath
// empty when the dialog was cancelled.
void FileDirectory(QWidget* parent, const QString& folder);
