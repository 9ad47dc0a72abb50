// Designs are measured in twips and windows in pixels. This is the one place that converts between them.
#pragma once

#include <windows.h>

#include "platform/numbers.h"

namespace forms {

// The programs declare no DPI awareness, so they always see 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

struct Twips {
    int value = 0;

    bool operator==(const Twips&) const = default;
    constexpr Twips operator+(Twips other) const { return {value + other.value}; }
    constexpr Twips operator-(Twips other) const { return {value - other.value}; }
};

// The place of a control inside its container.
struct Box {
    Twips left{}, top{}, width{}, height{};

    bool operator==(const Box&) const = default;
};

constexpr Twips ToTwips(int pixels) {
    return {pixels * kTwipsPerPixel};
}

inline int ToPixels(Twips length) {
    return platform::Round(static_cast<double>(length.value) / kTwipsPerPixel).value_or(0);
}

inline RECT ToPixels(const Box& box) {
    const int left = ToPixels(box.left);
    const int top = ToPixels(box.top);
    return {left, top, left + ToPixels(box.width), top + ToPixels(box.height)};
}

}  // namespace forms
