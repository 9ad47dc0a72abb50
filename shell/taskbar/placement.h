// Where the bar, its buttons and its popups go, as functions of the primary screen's two rectangles.
// All results are in pixels.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "forms/units.h"
#include "shared/screen.h"

namespace tolvane {

inline constexpr int kBarThickness = 32;
inline constexpr size_t kSlotCount = 21;

// The boxes at the start of the bar that come before the slots: start, explore, tasks, control, recycle.
inline constexpr size_t kLeadingButtonCount = 5;

inline constexpr forms::Box kButtonBox{0, 0, 495, 495};
inline constexpr forms::Box kClockBox{0, 0, 1485, 495};
inline constexpr forms::Box kAudioBox{0, 0, 480, 508};

enum class Edge { Top, Left, Right, Bottom };

struct BarLayout {
    // The leading buttons, then the slots. A vertical bar has places for the first six slots only.
    std::vector<POINT> chain;
    POINT clock{}, audio{}, switchDesktop{};
};

struct BarPlacement {
    // The work area to set, when nothing is reserved yet.
    std::optional<RECT> reservation;
    Edge edge = Edge::Bottom;
    RECT bar{};
    BarLayout layout;
};

// Nothing for a screen without rectangles.
std::optional<BarPlacement> PlaceBar(const shared::Screen& screen);

// The start menu opens at the bar's near end and the clock popup at its far end, both beside the bar.
POINT PlaceStartMenu(Edge edge, const RECT& bar, SIZE menu);
POINT PlaceClockPopup(Edge edge, const RECT& bar, SIZE popup);

// The bar has a scale of its own, in which a unit down is a little more than a pixel.
SIZE SizeInTaskbarUnits(const forms::Box& box);

}  // namespace tolvane
