#pragma once

#include <QByteArrayView>
#include <QString>

class QWidget;

// A kind of file the program writes beside its databases: reports saved as PDF, text or CSV.
struct SavedFileKind {
    QString dialogName;  // the dialog's objectName
    QString title;
    QString filter;  // "PDF files (*.pdf)"
    QString suffix;  // "pdf"
};

// What a report shown in `workWindow` is, for its file's name: the caption of the window's
// current tab, or the window's title.
QString reportSubject(const QWidget* workWindow);

// "<subject> <today as yyyy-mm-dd>.<suffix>".
QString proposedFileName(const QString& subject, const QString& suffix);

// Asks where to save, in the program's own file dialog: wide enough for all its columns, in the
// user's documents folder, proposing `proposedName`. Whatever name is typed, the file ends in the
// kind's suffix (a typed "FUNDS.TQD" becomes "FUNDS.TQD.csv"), before the dialog asks about
// replacing a file. Empty when cancelled.
QString askSavePath(QWidget* workWindow, const SavedFileKind& kind, const QString& proposedName);

// Writes `bytes` to `path` so that a failure leaves any earlier file whole, and tells the user
// the path it was saved as, or why it was not.
bool writeAndTell(QWidget* workWindow, const QString& path, QByteArrayView bytes);
