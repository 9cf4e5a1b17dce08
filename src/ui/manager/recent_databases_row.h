#pragma once

class QFileDialog;

// Adds a "Recent databases" button to the open dialog, under its file type, whose menu lists the
// databases opened or saved lately; choosing one opens it at once. The dialog's folder history
// holds their folders. Nothing is added while the list is empty.
void addRecentDatabasesRow(QFileDialog& dialog);
