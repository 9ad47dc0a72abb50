// One tick's worth of motion, from the sticks, the triggers and the settings. The right trigger accelerates and
// the left one brakes. A step whose result does not fit its integers gives nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "gamepad/state.h"

namespace pexaro {

// In screen directions: positive y is down.
std::optional<POINT> PointerStep(const SharedState& state);

// Keeps at least 100 pixels of the window on `screen`.
std::optional<RECT> MovedWindow(const SharedState& state, const RECT& window, const RECT& screen);

// Keeps the top-left corner. Nothing when a side would be 16 pixels or less.
std::optional<RECT> ResizedWindow(const SharedState& state, const RECT& window);

// How far to turn the wheel when one trigger is pressed `difference` (1 to 255) further than the other.
// Negative only for a negative speed. `boost` grows while the difference is full, and is reset by any other.
std::optional<int> WheelStep(const MotionSettings& settings, int difference, std::int32_t& boost);

}  // namespace pexaro
