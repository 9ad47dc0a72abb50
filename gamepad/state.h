// The state that the poller, the engine and the settings screens share. One thread uses it all.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gamepad/input/buttons.h"

namespace pexaro {

inline constexpr int kAxisMax = 32767;
inline constexpr int kTriggerMax = 255;

// The axes divided by kAxisMax. Positive y is up.
struct StickVector {
    double x = 0;
    double y = 0;
};

// In raw axis units. A value strictly between two opposite bounds is inside the dead zone.
struct DeadZoneBounds {
    std::int32_t LThumbUp = 0, LThumbDown = 0, LThumbLeft = 0, LThumbRight = 0;
    std::int32_t RThumbUp = 0, RThumbDown = 0, RThumbLeft = 0, RThumbRight = 0;
};

struct MotionSettings {
    std::int32_t MaxPointerSpeed = 0, MaxPointerAcceleration = 0;
    std::int32_t MaxWheelSpeed = 0, MaxWheelAcceleration = 0;
    std::int32_t MaxMoveWindowSpeed = 0, MaxMoveWindowAcceleration = 0;
    std::int32_t MaxResizeWindowSpeed = 0, MaxResizeWindowAcceleration = 0;
};

struct SharedState {
    // A game's overlay is open and uses the controller itself.
    bool OverlayActive = false;

    bool LeftStickDead = false;
    bool RightStickDead = false;
    StickVector LeftStickVector;
    StickVector RightStickVector;

    bool ModifierHeld = false;
    // Another input came while the modifier was held.
    bool ModifierUsed = false;

    // The last good reading, after the dead zones.
    XINPUT_STATE PadState{};

    // Action codes as stored, in the order of kButtons.
    std::array<std::string, kButtons.size()> ButtonMapCodes;
    pexaro::DeadZoneBounds DeadZoneBounds;
    pexaro::MotionSettings MotionSettings;

    std::string StartupDesktopName;

    void CenterSticks() {
        LeftStickDead = RightStickDead = true;
        LeftStickVector = RightStickVector = {};
    }
};

// The program's one instance.
inline SharedState& modMain() {
    static SharedState state;
    return state;
}

enum class Side { Left, Right };

inline constexpr std::array kSides{Side::Left, Side::Right};

// Where the state keeps the stick and the trigger of one side.
struct SideFields {
    SHORT XINPUT_GAMEPAD::*x, XINPUT_GAMEPAD::*y;
    BYTE XINPUT_GAMEPAD::*trigger;
    bool SharedState::*dead;
    StickVector SharedState::*vector;
    std::int32_t DeadZoneBounds::*up, DeadZoneBounds::*down, DeadZoneBounds::*left, DeadZoneBounds::*right;
};

inline constexpr std::array kSideFields{
    SideFields{&XINPUT_GAMEPAD::sThumbLX, &XINPUT_GAMEPAD::sThumbLY, &XINPUT_GAMEPAD::bLeftTrigger,
               &SharedState::LeftStickDead, &SharedState::LeftStickVector, &DeadZoneBounds::LThumbUp,
               &DeadZoneBounds::LThumbDown, &DeadZoneBounds::LThumbLeft, &DeadZoneBounds::LThumbRight},
    SideFields{&XINPUT_GAMEPAD::sThumbRX, &XINPUT_GAMEPAD::sThumbRY, &XINPUT_GAMEPAD::bRightTrigger,
               &SharedState::RightStickDead, &SharedState::RightStickVector, &DeadZoneBounds::RThumbUp,
               &DeadZoneBounds::RThumbDown, &DeadZoneBounds::RThumbLeft, &DeadZoneBounds::RThumbRight},
};

constexpr size_t IndexOf(Side side) {
    return static_cast<size_t>(side);
}

constexpr const SideFields& FieldsOf(Side side) {
    return kSideFields[IndexOf(side)];
}

}  // namespace pexaro
