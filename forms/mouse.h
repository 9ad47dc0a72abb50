// The mouse events of forms, frames, picture boxes and labels.
#pragma once

#include "forms/units.h"
#include "platform/event.h"

namespace forms {

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

// The position is relative to the control that raises the event.
struct Mouse {
    MouseButton button = MouseButton::None;
    Twips X{}, Y{};
};

// The pressed control gets every event until the release. Losing the capture counts as a release.
struct MouseEvents {
    platform::Event<Mouse> MouseDown, MouseMove, MouseUp;

    // Follows MouseUp when the left button was released over the control.
    platform::Event<> Click;
};

}  // namespace forms
