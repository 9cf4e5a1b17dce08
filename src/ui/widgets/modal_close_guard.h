#pragma once

class QWidget;

// Refuses to close `window` while a modal dialog is on screen above it, as the window system does
// with its close box: the handler that opened the dialog still runs inside the window, which
// would be deleted under it. A button's delayed click (Alt with its access key) can still land
// then and ask for the close.
void keepOpenUnderModalDialogs(QWidget* window);
