// The one way to round a number and the one way to read a number from text.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace platform {

// The nearest integer, halves to even; nothing when that does not fit.
template <std::signed_integral Integer = std::int32_t>
std::optional<Integer> Round(double value) {
    static_assert(sizeof(Integer) <= sizeof(std::int32_t), "the limits must be exact as doubles");
    // Unlike nearbyint, remainder does not depend on the thread's rounding mode.
    const double whole = value - std::remainder(value, 1.0);
    if (whole >= std::numeric_limits<Integer>::min() && whole <= std::numeric_limits<Integer>::max()) {
        return static_cast<Integer>(whole);
    }
    return std::nullopt;
}

// Reads an optional sign, digits with an optional point, and an optional exponent, with spaces around them.
// A number too large for a double is still a number: it reads as an infinity.
std::optional<double> ParseNumber(std::string_view text);

template <std::signed_integral Integer = std::int32_t>
std::optional<Integer> ParseInteger(std::string_view text) {
    const std::optional<double> number = ParseNumber(text);
    return number ? Round<Integer>(*number) : std::nullopt;
}

}  // namespace platform
