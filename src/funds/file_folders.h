#pragma once

#include <QString>

// Where the save dialog starts: the folder of the file last opened or saved when the user may
// write there and it is not the program's own folder (the sample database lies there, and an
// installed program's folder is no place for the user's files); otherwise the user's documents
// folder, or the home folder when there is none.
QString saveFolder(const QString& lastUsedFolder, const QString& programFolder);
