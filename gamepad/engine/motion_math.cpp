#include "gamepad/engine/motion_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numbers.h"

namespace pexaro {
namespace {

using platform::Round;

double Magnitude(StickVector stick) {
    return std::min(1.0, std::sqrt(stick.x * stick.x + stick.y * stick.y));
}

double Throttle(const SharedState& state) {
    return state.PadState.Gamepad.bRightTrigger / double{kTriggerMax};
}

double Brake(const SharedState& state) {
    return state.PadState.Gamepad.bLeftTrigger / double{kTriggerMax};
}

std::optional<POINT> Step(StickVector stick, double speed) {
    const auto dx = Round(stick.x * speed);
    const auto dy = Round(-stick.y * speed);
    return dx && dy ? std::optional(POINT{*dx, *dy}) : std::nullopt;
}

std::optional<POINT> WindowStep(const SharedState& state, std::int32_t speed, std::int32_t acceleration,
                                double leastSpeed) {
    const double unbraked = speed + Magnitude(state.RightStickVector) + Throttle(state) * acceleration;
    return Step(state.RightStickVector, std::max(leastSpeed, unbraked * (1 - Brake(state))));
}

// Doubles hold every sum of a few 32-bit numbers exactly, so nothing overflows before this check.
std::optional<RECT> ToRect(double left, double top, double width, double height) {
    const auto x = Round(left);
    const auto y = Round(top);
    const auto right = Round(left + width);
    const auto bottom = Round(top + height);
    if (!x || !y || !right || !bottom || !Round(width) || !Round(height)) {
        return std::nullopt;
    }
    return RECT{*x, *y, *right, *bottom};
}

double Length(double from, double to) {
    return to - from;
}

double KeepOnScreen(double position, double length, double screenStart, double screenEnd) {
    constexpr double kVisible = 100;
    return std::max(std::min(position, screenEnd - kVisible), screenStart - length + kVisible);
}

}  // namespace

std::optional<POINT> PointerStep(const SharedState& state) {
    const MotionSettings& settings = state.MotionSettings;
    const double acceleration =
        std::max(1.0, Throttle(state) * (state.ModifierHeld ? settings.MaxResizeWindowAcceleration
                                                            : settings.MaxPointerAcceleration));
    const double speed = settings.MaxPointerSpeed + Magnitude(state.LeftStickVector) + acceleration -
                         Brake(state) * settings.MaxPointerAcceleration;
    return Step(state.LeftStickVector, std::max(1.0, speed));
}

std::optional<RECT> MovedWindow(const SharedState& state, const RECT& window, const RECT& screen) {
    const MotionSettings& settings = state.MotionSettings;
    const auto step = WindowStep(state, settings.MaxMoveWindowSpeed, settings.MaxMoveWindowAcceleration, 1);
    if (!step) {
        return std::nullopt;
    }
    const double width = Length(window.left, window.right);
    const double height = Length(window.top, window.bottom);
    return ToRect(KeepOnScreen(static_cast<double>(window.left) + step->x, width, screen.left, screen.right),
                  KeepOnScreen(static_cast<double>(window.top) + step->y, height, screen.top, screen.bottom),
                  width, height);
}

std::optional<RECT> ResizedWindow(const SharedState& state, const RECT& window) {
    constexpr double kTooSmall = 16;
    const MotionSettings& settings = state.MotionSettings;
    const auto step = WindowStep(state, settings.MaxResizeWindowSpeed, settings.MaxResizeWindowAcceleration, 2);
    if (!step) {
        return std::nullopt;
    }
    const double width = Length(window.left, window.right) + step->x;
    const double height = Length(window.top, window.bottom) + step->y;
    return width > kTooSmall && height > kTooSmall ? ToRect(window.left, window.top, width, height)
                                                   : std::nullopt;
}

std::optional<int> WheelStep(const MotionSettings& settings, int difference, std::int32_t& boost) {
    double pressure = difference;
    if (difference == kTriggerMax) {
        pressure = (pressure + boost) * 2;
        boost = Round(static_cast<double>(boost) + settings.MaxWheelAcceleration).value_or(boost);
    } else {
        boost = 0;
    }
    const std::int32_t notches = std::max(0, Round(pressure / 200).value_or(0));
    const auto step = Round(static_cast<double>(notches) * settings.MaxWheelSpeed);
    if (!step) {
        return std::nullopt;
    }
    // A wheel message carries 16 bits, in which a larger step would turn the other way.
    constexpr int kLargest = std::numeric_limits<SHORT>::max();
    return std::clamp(*step, -kLargest, kLargest);
}

}  // namespace pexaro
