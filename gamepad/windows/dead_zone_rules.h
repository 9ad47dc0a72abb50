// The arithmetic of the dead-zone screen.
#pragma once

#include <windows.h>

#include <string_view>

#include "gamepad/windows/draw_circle.h"

namespace pexaro {

enum class BoundText {
    Numeric,
    Unfinished,  // blank or a lone minus sign: it may stand while the user types
    Invalid,
};

BoundText ClassifyBoundText(std::string_view text);

// The circle that shows a stick's position in its preview box.
Circle PreviewCircle(SHORT x, SHORT y);

}  // namespace pexaro
