// The system's popup menu, at the pointer.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "forms/form.h"

namespace forms {

struct MenuEntry {
    std::string_view caption;  // "-" is a separator
    bool enabled = true;
};

// Runs a message loop until the menu closes. Returns the position of the chosen entry.
std::optional<size_t> PopupMenu(const Form& owner, std::span<const MenuEntry> entries);

}  // namespace forms
