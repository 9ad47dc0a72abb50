#include "shell/taskbar/placement.h"

namespace tolvane {
namespace {

// One unit across is one pixel. Down, the bar's design height of 540 twips is 34 units.
constexpr double kTwipsPerUnitDown = 540.0 / 34;
constexpr double kPixelsPerUnitDown = kTwipsPerUnitDown / forms::kTwipsPerPixel;

// In units, between neighbours and from the bar's near side.
constexpr int kGap = 1;

constexpr size_t kVerticalSlotCount = 6;

int UnitsAcross(const forms::Box& box) {
    return forms::ToPixels(box.width);
}

double UnitsDown(const forms::Box& box) {
    return box.height.value / kTwipsPerUnitDown;
}

POINT FromUnits(int left, double top) {
    return {left, platform::Round(top * kPixelsPerUnitDown).value_or(0)};
}

BarLayout LayoutButtonsHorizontal(const shared::Rectangle& bounds) {
    BarLayout layout;
    for (int left = 0; layout.chain.size() < kLeadingButtonCount + kSlotCount;
         left += UnitsAcross(kButtonBox) + kGap) {
        layout.chain.push_back(FromUnits(left, kGap));
    }
    layout.switchDesktop = FromUnits(bounds.Width_ - UnitsAcross(kButtonBox), kGap);
    layout.audio = FromUnits(layout.switchDesktop.x - UnitsAcross(kAudioBox) - kGap, kGap);
    layout.clock = FromUnits(layout.audio.x - UnitsAcross(kClockBox) - kGap, kGap);
    return layout;
}

BarLayout LayoutButtonsVertical(const shared::Rectangle& bounds) {
    BarLayout layout;
    for (int index = 0; layout.chain.size() < kLeadingButtonCount + kVerticalSlotCount; ++index) {
        layout.chain.push_back(FromUnits(index == 0 ? 0 : kGap, kGap + index * (UnitsDown(kButtonBox) + kGap)));
    }
    const double switchTop = bounds.Height / kPixelsPerUnitDown - UnitsDown(kButtonBox);
    const double clockTop = switchTop - UnitsDown(kClockBox) - kGap;
    layout.switchDesktop = FromUnits(kGap, switchTop);
    layout.clock = FromUnits(kGap, clockTop);
    layout.audio = FromUnits(kGap, clockTop - UnitsDown(kAudioBox) - kGap);
    return layout;
}

// The popup's place across the bar is given by the edge; `along` is its place along the bar.
POINT Beside(Edge edge, const RECT& bar, SIZE popup, POINT along, int gap) {
    switch (edge) {
        case Edge::Top:
            return {along.x, bar.bottom + gap};
        case Edge::Left:
            return {bar.right + gap, along.y};
        case Edge::Right:
            return {bar.left - popup.cx - gap, along.y};
        case Edge::Bottom:
            break;
    }
    return {along.x, bar.top - popup.cy - gap};
}

}  // namespace

std::optional<BarPlacement> PlaceBar(const shared::Screen& screen) {
    if (!screen.Bounds || !screen.WorkingArea) {
        return std::nullopt;
    }
    const shared::Rectangle& bounds = *screen.Bounds;
    const shared::Rectangle& work = *screen.WorkingArea;

    BarPlacement placement;
    if (work.Width_ == bounds.Width_ && work.Height == bounds.Height) {
        placement.reservation = RECT{bounds.Left, bounds.Top, bounds.Right, bounds.Bottom - kBarThickness};
    }
    placement.bar = {bounds.Left, bounds.Top, bounds.Right, bounds.Bottom};
    if (work.Top > 0) {
        placement.edge = Edge::Top;
        placement.bar.bottom = bounds.Top + kBarThickness;
    } else if (work.Left > 0) {
        placement.edge = Edge::Left;
        placement.bar.right = bounds.Left + kBarThickness;
    } else if (work.Right < bounds.Right) {
        placement.edge = Edge::Right;
        placement.bar.left = bounds.Right - kBarThickness;
    } else {
        placement.bar.top = bounds.Bottom - kBarThickness;
    }
    const bool vertical = placement.edge == Edge::Left || placement.edge == Edge::Right;
    placement.layout = vertical ? LayoutButtonsVertical(bounds) : LayoutButtonsHorizontal(bounds);
    return placement;
}

POINT PlaceStartMenu(Edge edge, const RECT& bar, SIZE menu) {
    return Beside(edge, bar, menu, {bar.left, bar.top}, 0);
}

POINT PlaceClockPopup(Edge edge, const RECT& bar, SIZE popup) {
    constexpr forms::Twips kClearance{16};
    return Beside(edge, bar, popup, {bar.right - popup.cx, bar.bottom - popup.cy}, forms::ToPixels(kClearance));
}

SIZE SizeInTaskbarUnits(const forms::Box& box) {
    return {UnitsAcross(box), platform::Round(UnitsDown(box)).value_or(0)};
}

}  // namespace tolvane
