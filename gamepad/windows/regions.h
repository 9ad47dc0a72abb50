// The rounded shapes of Pexaro's windows and controls.
#pragma once

#include "forms/window.h"

namespace pexaro {

inline void RoundCorners(forms::Window& target, int corner = 20) {
    target.RoundCorners(corner);
}

// Makes a stick preview nearly round.
inline void RoundCornersLarge(forms::Window& target) {
    target.RoundCorners(131);
}

inline void RoundCornersSmall(forms::Window& target) {
    target.RoundCorners(5);
}

// Also cuts off a list's border.
inline void RoundCornersInset(forms::Window& target) {
    target.RoundCorners(4, {1, 1});
}

}  // namespace pexaro
