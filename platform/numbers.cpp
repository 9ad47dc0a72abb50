#include "platform/numbers.h"

#include <cstdlib>
#include <string>

#include "platform/text.h"

namespace platform {

std::optional<double> ParseNumber(std::string_view text) {
    const std::string number(Trim(text));
    // strtod would also take "nan", "inf", hexadecimal numbers and leading tabs.
    if (number.empty() || number.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    return *end == '\0' ? std::optional(value) : std::nullopt;
}

}  // namespace platform
