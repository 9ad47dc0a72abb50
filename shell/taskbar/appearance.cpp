#include "shell/taskbar/appearance.h"

#include <string>

#include "platform/numbers.h"

namespace tolvane {

Appearance& CurrentAppearance() {
    static Appearance appearance;
    return appearance;
}

Appearance LoadAppearance() {
    Appearance appearance;
    for (const auto& [key, color] : kColorKeys) {
        appearance.*color = platform::ParseInteger(kColorSettings.Read(key)).value_or(appearance.*color);
    }
    return appearance;
}

void StoreColor(const ColorSetting& setting) {
    kColorSettings.Write(setting.key, std::to_string(CurrentAppearance().*setting.color));
}

}  // namespace tolvane
