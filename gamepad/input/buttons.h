// The controller's buttons: one table for the poller, the settings and the mapping screen.
#pragma once

#include <windows.h>

#include <xinput.h>

#include <array>
#include <string_view>

namespace pexaro {

// The real buttons in the order in which they are polled, then the diagonals of the D-pad.
enum class Button { A, B, X, Y, Up, Down, Left, Right, LSH, RSH, LS, RS, Back, Start, NE, NW, SE, SW };

struct ButtonInfo {
    WORD bit;
    std::string_view key;
    std::string_view text;
    int defaultCode;  // also its row on the mapping screen, counted from 1
};

// In the order of Button.
// clang-format off
inline constexpr std::array kButtons{
    ButtonInfo{XINPUT_GAMEPAD_A,              "AButton",     "A button",           1},
    ButtonInfo{XINPUT_GAMEPAD_B,              "BButton",     "B button",           3},
    ButtonInfo{XINPUT_GAMEPAD_X,              "XButton",     "X button",           5},
    ButtonInfo{XINPUT_GAMEPAD_Y,              "YButton",     "Y button",           4},
    ButtonInfo{XINPUT_GAMEPAD_DPAD_UP,        "DUp",         "D-pad up",          12},
    ButtonInfo{XINPUT_GAMEPAD_DPAD_DOWN,      "DDown",       "D-pad down",        13},
    ButtonInfo{XINPUT_GAMEPAD_DPAD_LEFT,      "DLeft",       "D-pad left",        10},
    ButtonInfo{XINPUT_GAMEPAD_DPAD_RIGHT,     "DRight",      "D-pad right",       11},
    ButtonInfo{XINPUT_GAMEPAD_LEFT_SHOULDER,  "LeftBumper",  "Left bumper",        6},
    ButtonInfo{XINPUT_GAMEPAD_RIGHT_SHOULDER, "RightBumper", "Right bumper",       7},
    ButtonInfo{XINPUT_GAMEPAD_LEFT_THUMB,     "LeftStick",   "Left stick click",   8},
    ButtonInfo{XINPUT_GAMEPAD_RIGHT_THUMB,    "RightStick",  "Right stick click",  9},
    ButtonInfo{XINPUT_GAMEPAD_BACK,           "Change",      "Change Window",     14},
    ButtonInfo{XINPUT_GAMEPAD_START,          "Menu",        "Menu",               2},
};
// clang-format on

constexpr size_t IndexOf(Button button) {
    return static_cast<size_t>(button);
}

constexpr bool IsDiagonal(Button button) {
    return IndexOf(button) >= kButtons.size();
}

}  // namespace pexaro
