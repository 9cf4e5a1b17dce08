#pragma once

#include <QString>

// The workspace's own help: how the calculators and their boxes are used. Lines end with
// LineBreak, all but the last.
QString howToUseText();
