#include "gamepad/windows/dead_zone_rules.h"

#include "gamepad/state.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace pexaro {

BoundText ClassifyBoundText(std::string_view text) {
    if (platform::ParseNumber(text)) {
        return BoundText::Numeric;
    }
    const std::string_view trimmed = platform::Trim(text);
    return trimmed.empty() || trimmed == "-" ? BoundText::Unfinished : BoundText::Invalid;
}

Circle PreviewCircle(SHORT x, SHORT y) {
    constexpr double kCenter = 65;
    constexpr double kTravel = 44;
    return {.x = kCenter + kTravel * x / kAxisMax, .y = kCenter - kTravel * y / kAxisMax, .Radius = 20};
}

}  // namespace pexaro
