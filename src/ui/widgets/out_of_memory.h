#pragma once

#include <functional>

class QWidget;

// An action that runs out of memory is ended where it stands and told in one message; the
// program goes on. Each trap keeps what the action would have changed as it was.

// Sets memory aside for the message, once at start; false when even that is not there.
bool reserveMemoryForTheMessage();

// Tells over `workWindow` that an action ran out of memory. The memory set aside is given back
// first, so that the message has room, and taken again once it is closed. Where not even the
// message fits, one line on the standard error output says so.
void tellOutOfMemory(QWidget* workWindow);

// Runs `action`; when it runs out of memory, tells so over `workWindow` and returns false.
bool runTellingOutOfMemory(QWidget* workWindow, const std::function<void()>& action);
