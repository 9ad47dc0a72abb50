// The one place where exceptions end: Windows cannot unwind through its own callbacks.
#pragma once

#include <type_traits>

namespace platform {

// Runs the body of a window procedure, hook or timer callback. An exception abandons the body, and the
// callback answers zero.
template <class Body>
std::invoke_result_t<Body> AtBoundary(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return std::invoke_result_t<Body>();
    }
}

}  // namespace platform
