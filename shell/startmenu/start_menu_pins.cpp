#include "shell/startmenu/start_menu_pins.h"

#include <utility>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace tolvane {
namespace {

constexpr platform::SettingsSection kPinnedStartMenu{"Tolvane", "PinnedStartMenu"};
constexpr int kPinCount = 100;

std::string KeyOf(int number) {
    return "Path" + std::to_string(number);
}

}  // namespace

std::vector<std::string> StartMenuPins() {
    std::vector<std::string> pins;
    for (int number = 1; number <= kPinCount; ++number) {
        if (std::string path = kPinnedStartMenu.Read(KeyOf(number)); platform::IsPlainFile(path)) {
            pins.push_back(std::move(path));
        }
    }
    return pins;
}

void PinToStartMenu(std::string_view path) {
    for (const platform::FileTest reusable : {platform::FileTest::Fails, platform::FileTest::Away}) {
        for (int number = 1; number <= kPinCount; ++number) {
            if (platform::TestFile(kPinnedStartMenu.Read(KeyOf(number))) == reusable) {
                kPinnedStartMenu.Write(KeyOf(number), path);
                return;
            }
        }
    }
}

void UnpinFromStartMenu(std::string_view path) {
    for (int number = 1; number <= kPinCount; ++number) {
        const std::string pinned = kPinnedStartMenu.Read(KeyOf(number));
        if (!pinned.empty() && platform::EqualsIgnoringCase(platform::Trim(pinned), platform::Trim(path))) {
            kPinnedStartMenu.Delete(KeyOf(number));
        }
    }
}

}  // namespace tolvane
