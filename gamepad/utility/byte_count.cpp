#include "gamepad/utility/byte_count.h"

#include "platform/numbers.h"

namespace pexaro {

std::string FormatByteCount(std::int64_t bytes) {
    std::string text = std::to_string(bytes) + " bytes";
    double divisor = 1;
    for (const char* unit : {" KB", " MB", " GB"}) {
        divisor *= 1000;
        if (const auto count = platform::Round(static_cast<double>(bytes) / divisor); count && *count >= 1) {
            text = std::to_string(*count) + unit;
        }
    }
    return text;
}

}  // namespace pexaro
