// GoogleTest with what the tests here need beside it.
#pragma once

#include <windows.h>

#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/desktop.h"

// Waits for the condition, handling messages meanwhile, and returns when it does not come. After such a failure
// in a helper, the test waits for nothing more.
#define ASSERT_SOON(...)                                                    \
    ASSERT_TRUE(!testing::Test::HasFatalFailure() && support::WaitFor([&] { \
        return static_cast<bool>(__VA_ARGS__);                              \
    })) << #__VA_ARGS__

inline bool operator==(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}

inline bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b);
}

inline std::ostream& operator<<(std::ostream& out, const POINT& point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const RECT& rect) {
    return out << POINT{rect.left, rect.top} << '-' << POINT{rect.right, rect.bottom};
}
