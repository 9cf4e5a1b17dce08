#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "state/dialog_texts.h"

// What one Calculate leaves for its window to show, in this order: the new text of the Results box
// (none when Results keeps what it shows) and then the numbered messages.
struct CalculationOutcome {
    std::optional<QString> resultsText;
    std::vector<Message> messages;
};
