#pragma once

#include <QRandomGenerator>
#include <QString>
#include <functional>

class QWindow;

// What a random user types: small and huge figures, dates, letters, signs and text in other
// alphabets, one to three pieces run together.
QString randomText(QRandomGenerator& random);

// A file name without a folder: letters, digits, other alphabets and spaces, with or without the
// database extension.
QString randomFileName(QRandomGenerator& random);

// Types `text` into the focus of `window` one character a key, as a keyboard does: characters
// outside Latin-1 and those beyond the basic plane (a surrogate pair) are one key each. Stops
// when the window is gone or `goOn` says no more.
void typeText(QWindow* window, const QString& text, const std::function<bool()>& goOn);
