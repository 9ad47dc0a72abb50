// Pexaro's settings: their keys and defaults, and the way between the store and the shared state.
#pragma once

#include <array>
#include <string_view>

#include "gamepad/state.h"

namespace pexaro {

template <class Group>
struct NumberSetting {
    std::string_view key;
    std::int32_t Group::*value;
    std::int32_t byDefault;
};

// clang-format off
inline constexpr std::array<NumberSetting<DeadZoneBounds>, 8> kDeadZoneSettings{{
    {"LThumbUp",    &DeadZoneBounds::LThumbUp,     4000},
    {"LThumbDown",  &DeadZoneBounds::LThumbDown,  -4000},
    {"LThumbLeft",  &DeadZoneBounds::LThumbLeft,  -4000},
    {"LThumbRight", &DeadZoneBounds::LThumbRight,  4000},
    {"RThumbUp",    &DeadZoneBounds::RThumbUp,     4000},
    {"RThumbDown",  &DeadZoneBounds::RThumbDown,  -4000},
    {"RThumbLeft",  &DeadZoneBounds::RThumbLeft,  -4000},
    {"RThumbRight", &DeadZoneBounds::RThumbRight,  4000},
}};

inline constexpr std::array<NumberSetting<MotionSettings>, 8> kMotionSettings{{
    {"MaxPointerSpeed",             &MotionSettings::MaxPointerSpeed,              5},
    {"MaxPointerAcceleration",      &MotionSettings::MaxPointerAcceleration,      20},
    {"MaxWheelSpeed",               &MotionSettings::MaxWheelSpeed,               10},
    {"MaxWheelAcceleration",        &MotionSettings::MaxWheelAcceleration,        20},
    {"MaxMoveWindowSpeed",          &MotionSettings::MaxMoveWindowSpeed,          10},
    {"MaxMoveWindowAcceleration",   &MotionSettings::MaxMoveWindowAcceleration,   20},
    {"MaxResizeWindowSpeed",        &MotionSettings::MaxResizeWindowSpeed,        10},
    {"MaxResizeWindowAcceleration", &MotionSettings::MaxResizeWindowAcceleration, 20},
}};
// clang-format on

template <class Group, size_t Count>
constexpr Group DefaultsOf(const std::array<NumberSetting<Group>, Count>& settings) {
    Group group;
    for (const auto& setting : settings) {
        group.*setting.value = setting.byDefault;
    }
    return group;
}

// A missing number reads as its default, and a text that is no 32-bit number as 0. A button without an action
// gets its default, which is stored at once.
void LoadSettings(SharedState& state);

// Both change the state and the store. `button` is an index of kButtons.
void BindButton(SharedState& state, size_t button, int actionCode);
void RestoreDefaultButtons(SharedState& state);

void StoreSettings(const DeadZoneBounds& bounds);
void StoreSettings(const MotionSettings& motion);

}  // namespace pexaro
