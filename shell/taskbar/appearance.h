// The colours and gradient directions that theme every window, and the settings that keep them.
#pragma once

#include <array>
#include <string_view>

#include "forms/color.h"
#include "platform/settings.h"

namespace tolvane {

inline constexpr platform::SettingsSection kColorSettings{"Tolvane", "Colors"};

struct Appearance {
    forms::Color FormBaseColor = 0x696969;
    forms::Color FormShadeColor = 0x000000;
    forms::Color ButtonBaseColor = 0xC0C0C0;
    forms::Color ButtonShadeColor = 0x404040;
};

struct ColorSetting {
    std::string_view key;
    forms::Color Appearance::*color;
};

inline constexpr std::array kColorKeys{
    ColorSetting{"BaseColor", &Appearance::FormBaseColor},
    ColorSetting{"ShadeColor", &Appearance::FormShadeColor},
    ColorSetting{"BaseColorButton", &Appearance::ButtonBaseColor},
    ColorSetting{"ShadeColorButton", &Appearance::ButtonShadeColor},
};

inline constexpr std::string_view kFormOrientation = "FormOrientation";
inline constexpr std::string_view kButtonOrientation = "ButtonOrientation";
inline constexpr std::string_view kHorizontal = "horizontal";
inline constexpr std::string_view kVertical = "vertical";

// The colours in effect, for the whole process.
Appearance& CurrentAppearance();

// A key that holds no 32-bit number leaves its default. A number that is no colour is kept: the painters
// refuse it.
Appearance LoadAppearance();

void StoreColor(const ColorSetting& setting);

}  // namespace tolvane
