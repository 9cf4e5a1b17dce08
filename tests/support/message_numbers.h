#pragma once

#include <vector>

#include "state/dialog_texts.h"

// The numbers a user's message boxes carry, so tests check them against the table of messages
// rather than against the names the code gives them.
inline std::vector<int> numbersOf(const std::vector<Message>& messages) {
    std::vector<int> numbers;
    for (const Message message : messages) {
        numbers.push_back(int(message));
    }
    return numbers;
}
