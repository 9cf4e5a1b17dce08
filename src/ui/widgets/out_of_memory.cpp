#include "ui/widgets/out_of_memory.h"

#include <cstdio>
#include <memory>
#include <new>

#include "ui/widgets/dialogs.h"

namespace {

// Enough for the message window, its text and its picture on the screen.
constexpr std::size_t ReserveBytes = 8 * 1024 * 1024;

std::unique_ptr<char[]>& reserve() {
    static std::unique_ptr<char[]> bytes;
    return bytes;
}

bool& telling() {
    static bool underWay = false;
    return underWay;
}

void sayOnTheErrorOutput() {
    std::fputs("fennimar: not enough memory; the action was not done\n", stderr);
}

}  // namespace

bool reserveMemoryForTheMessage() {
    if (!reserve()) {
        reserve().reset(new (std::nothrow) char[ReserveBytes]);
    }
    return reserve() != nullptr;
}

void tellOutOfMemory(QWidget* workWindow) {
    // A second failure while the first is told would stack messages without end.
    if (telling()) {
        sayOnTheErrorOutput();
        return;
    }
    telling() = true;
    reserve().reset();
    try {
        showMessage(Message::OutOfMemory, workWindow);
    } catch (const std::bad_alloc&) {
        sayOnTheErrorOutput();
    }
    reserveMemoryForTheMessage();
    telling() = false;
}

bool runTellingOutOfMemory(QWidget* workWindow, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::bad_alloc&) {
        tellOutOfMemory(workWindow);
        return false;
    }
}
