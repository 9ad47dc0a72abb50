// A dialog that asks for one line of text.
#pragma once

#include <string>
#include <string_view>

#include "forms/dialog_turn.h"

namespace forms {

// Runs a message loop until the dialog closes. Returns the typed text, or "" when it was cancelled.
std::string InputBox(DialogTurn& turn, std::string_view prompt, std::string_view title,
                     std::string_view defaultText);

}  // namespace forms
