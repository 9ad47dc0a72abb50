// Counts what this process holds. Wine's own counters always answer 0, so everything is counted one by one.
#pragma once

#include <functional>
#include <string>

namespace support {

// Runs some cycles to warm up, then `cycles` more. Describes what has grown over those; "" when nothing has.
std::string GrowthOver(int cycles, const std::function<void()>& cycle);

}  // namespace support
