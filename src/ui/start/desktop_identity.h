#pragma once

#include <QIcon>

// The program's names. Its settings live under them, and on X11 the application name is the
// class of every window (WM_CLASS), which the desktop entry's StartupWMClass names. Call before
// the application object is made.
void nameProgram();

// Tells the desktop which entry the windows belong to (Wayland's app id) and gives every window
// the program's icon, so that task bars group them under it; the icon comes as soon as the event
// loop runs. Call once the QApplication exists.
void presentToDesktop();

// The program's icon: its PNG sizes as installed in the hicolor theme of the installation's own
// share folder or of the desktop's data folders, else the same sizes built into the program.
// Never the SVG, which would load Qt's SVG icon engine at start-up.
QIcon programIcon();
