// The captions by which the programs find their own and each other's forms.
#pragma once

#include <string_view>

namespace shared {

inline constexpr std::string_view kTaskbarCaption = "Tolvane";
inline constexpr std::string_view kStartMenuCaption = "Start Menu";
inline constexpr std::string_view kWallpaperCaption = "Sarnique";
inline constexpr std::string_view kGamepadSettingsCaption = "Gamepad settings";

}  // namespace shared
