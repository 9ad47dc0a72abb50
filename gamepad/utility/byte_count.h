// Sizes as people read them.
#pragma once

#include <cstdint>
#include <string>

namespace pexaro {

// In the largest of bytes, KB, MB and GB (steps of 1000) in which the rounded number is at least 1.
std::string FormatByteCount(std::int64_t bytes);

}  // namespace pexaro
