// Outlines of circles, ellipses and arcs.
#pragma once

#include <optional>

#include "forms/container.h"

namespace pexaro {

// In pixels.
struct Circle {
    double x = 0, y = 0;
    double Radius = 0;  // of the longer axis
    double Aspect = 1;  // height divided by width

    // In radians, counter-clockwise from three o'clock, which is also where a missing end lies.
    std::optional<double> StartArc{}, EndArc{};

    bool operator==(const Circle&) const = default;
};

// Clears the box first, and draws in white.
void DrawCircle(forms::Container& box, const Circle& circle);

}  // namespace pexaro
