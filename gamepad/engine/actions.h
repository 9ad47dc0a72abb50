// The actions that a button can be bound to. The codes are stored in the settings.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pexaro {

enum class ActionCode : std::int16_t {
    LeftClick = 1,
    ContextMenu,
    Cancel,
    Tab,
    CloseWindow,
    Minimize,
    ToggleMaximize,
    PushToBottom,
    PullToTop,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Modifier,
    None,
};

// The text of code n is entry n - 1.
inline constexpr std::array<std::string_view, static_cast<size_t>(ActionCode::None)> kActionTexts{
    "Action button (Left Click)",
    "Context Menu button (Right Click)",
    "Cancel Button(Escape)",
    "Tab key",
    "Close/Terminate Window button",
    "Minimize Window button",
    "Maximize/Restore Window toggle",
    "Push Window to bottom",
    "Pull Window to top",
    "Left Arrow key",
    "Right Arrow key",
    "Up Arrow key",
    "Down Arrow key",
    "Modifier key (alternate function/Settings)",
    "None",
};

}  // namespace pexaro
