#pragma once

// Makes the style's standard icons (a menu bar's overflow arrow, a file dialog's folders, ...)
// be read when first drawn rather than when a control is made. Qt reads an icon file by first
// loading every image plugin it has, Qt Svg's among them, and a menu bar asks for its arrow as it
// is made, though the arrow shows only when the menus do not fit. Installing it again does
// nothing.
void installStandardIconsOnFirstDraw();
