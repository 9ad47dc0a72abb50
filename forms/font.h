// Fonts, named as the designs name them.
#pragma once

#include <windows.h>

#include <string_view>

namespace forms {

// The face is a literal: it must outlive the font.
struct Font {
    std::string_view face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;

    bool operator==(const Font&) const = default;

    // Created once for each different font, and kept for the life of the process.
    HFONT Handle() const;
};

}  // namespace forms
