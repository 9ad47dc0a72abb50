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

// A menu sees Escape and clicks elsewhere only while its program has the foreground, so its owner borrows it.
// Keep the object until the chosen command has run, which lets the windows of that command come to the front.
class PopupMenu : platform::Immovable {
public:
    explicit PopupMenu(Form& owner);
    ~PopupMenu();

    // Runs a message loop until the menu closes. Returns the position of the chosen entry.
    std::optional<size_t> Choose(std::span<const MenuEntry> entries) const;

private:
    Form& owner_;
};

bool MenuIsOpen();

}  // namespace forms
