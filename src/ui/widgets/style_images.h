#pragma once

// Makes the application's style read its images without Qt's image plugins: its standard icons
// (a menu bar's overflow arrow, a file dialog's folders, ...) when first drawn rather than when a
// control is made, and the group box frame as the PNG image it is. Qt reads an image file of no
// named format by first loading every image plugin it has, Qt Svg's among them; a menu bar asks
// for its arrow as it is made, though the arrow shows only when the menus do not fit. Installing
// it again does nothing.
void installStyleImagesWithoutPlugins();
