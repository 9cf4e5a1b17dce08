#pragma once

#include <QString>
#include <functional>

#include "state/dialog_texts.h"

class QPlainTextEdit;
class QWidget;

// How a report's pages are printed or saved; each takes the work window and the text the report
// box shows. The printing library gives them (reportPrinting()).
struct ReportPrinting {
    void (*print)(QWidget* workWindow, const QString& shown);
    void (*preview)(QWidget* workWindow, const QString& shown);
    void (*savePdf)(QWidget* workWindow, const QString& shown);
};

// The report's table as CSV; empty when the report shown has none.
using ReportCsv = std::function<QString()>;

// Adds to the report box's context menu, after its own Copy and Select All: "Print…" (Ctrl+P),
// "Print preview…", "Save as PDF…" (Ctrl+Shift+S), "Save as text…" (Ctrl+Shift+T) and, with
// `csv`, "Export as CSV…" (Ctrl+Shift+E). The shortcuts work anywhere in `scope`, the page or
// window around the box. With the box empty the menu offers none of them and a shortcut tells
// `emptyMessage`; "Export as CSV…" is offered only while `csv` gives a table.
void attachReportMenu(QPlainTextEdit* box, QWidget* scope, Message emptyMessage,
                      const ReportPrinting& printing, ReportCsv csv = {});

// The text a report box shows, as "Save as text…" writes it: UTF-8 with a line feed ending
// every line.
QByteArray shownReportText(const QPlainTextEdit& box);
