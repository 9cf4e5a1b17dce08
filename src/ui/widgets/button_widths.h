#pragma once

#include <QList>
#include <QStringList>

class QPushButton;

// Gives every button of a row the width of the widest, so that the row reads as one set. Captions
// a button takes later (a Help button that becomes "Close &Help") are measured too, so that the
// row keeps its widths when one changes.
void matchButtonWidths(const QList<QPushButton*>& buttons, const QStringList& laterCaptions = {});
