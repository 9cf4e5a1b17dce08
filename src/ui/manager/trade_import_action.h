#pragma once

#include <functional>

class QComboBox;
class QPlainTextEdit;
class QWidget;

// "Import trades from CSV…" in the manager window: Ctrl+I anywhere in `window`, and the context
// menus of the fund list and the records box. It asks for the file, shows the preview, and on
// confirm stores the good lines in the fund database; then `imported` runs.
void addTradeImport(QWidget* window, QComboBox* fundList, QPlainTextEdit* records,
                    std::function<void()> imported);
