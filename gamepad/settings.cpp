#include "gamepad/settings.h"

#include "platform/numbers.h"
#include "platform/settings.h"

namespace pexaro {
namespace {

// Kept under the name of the sibling Kestrune, which shares them.
constexpr platform::SettingsSection kButtonMap{"Kestrune", "ButtonMap"};
constexpr platform::SettingsSection kPointer{"Kestrune", "Pointer"};

template <class Group, size_t Count>
Group ReadNumbers(const platform::SettingsSection& section,
                  const std::array<NumberSetting<Group>, Count>& keys) {
    Group group;
    for (const auto& [key, value, byDefault] : keys) {
        group.*value = platform::ParseInteger(section.Read(key, std::to_string(byDefault))).value_or(0);
    }
    return group;
}

template <class Group, size_t Count>
void WriteNumbers(const platform::SettingsSection& section, const std::array<NumberSetting<Group>, Count>& keys,
                  const Group& group) {
    for (const auto& setting : keys) {
        section.Write(setting.key, std::to_string(group.*setting.value));
    }
}

}  // namespace

void LoadSettings(SharedState& state) {
    for (size_t button = 0; button < kButtons.size(); ++button) {
        state.ButtonMapCodes[button] = kButtonMap.Read(kButtons[button].key);
        if (state.ButtonMapCodes[button].empty()) {
            BindButton(state, button, kButtons[button].defaultCode);
        }
    }
    state.DeadZoneBounds = ReadNumbers(kButtonMap, kDeadZoneSettings);
    state.MotionSettings = ReadNumbers(kPointer, kMotionSettings);
}

void BindButton(SharedState& state, size_t button, int actionCode) {
    state.ButtonMapCodes[button] = std::to_string(actionCode);
    kButtonMap.Write(kButtons[button].key, state.ButtonMapCodes[button]);
}

void RestoreDefaultButtons(SharedState& state) {
    for (size_t button = 0; button < kButtons.size(); ++button) {
        BindButton(state, button, kButtons[button].defaultCode);
    }
    kButtonMap.Write("FullMouseOnly", "0");
}

void StoreSettings(const DeadZoneBounds& bounds) {
    WriteNumbers(kButtonMap, kDeadZoneSettings, bounds);
}

void StoreSettings(const MotionSettings& motion) {
    WriteNumbers(kPointer, kMotionSettings, motion);
}

}  // namespace pexaro
