#include "forms/font.h"

#include <utility>
#include <vector>

#include "platform/handles.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace forms {

HFONT Font::Handle() const {
    static std::vector<std::pair<Font, platform::Owner<HFONT, DeleteObject>>> created;
    for (const auto& [font, handle] : created) {
        if (font == *this) {
            return handle.get();
        }
    }
    constexpr double kPixelsPerPoint = USER_DEFAULT_SCREEN_DPI / 72.0;
    // A bitmap face has no glyphs for most scripts, so the system is asked for its outline counterpart.
    HFONT handle =
        CreateFontW(-platform::Round(points * kPixelsPerPoint).value_or(0), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
                    FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, platform::Widen(face).c_str());
    return created.emplace_back(*this, handle).second.get();
}

}  // namespace forms
