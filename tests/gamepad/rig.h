// The poller, the actions and the motion engine, wired as in the program, on a pad that the test plays and with
// effects that are only recorded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gamepad/engine/button_actions.h"
#include "gamepad/engine/motion_engine.h"
#include "gamepad/settings.h"
#include "tests/support/check.h"

namespace pexaro {

using Log = std::vector<std::string>;

// Both reads return the one result field, so a test that sets an error there fails the state read
// and the battery read together.
struct PlayedPad : Pad {
    DWORD ReadPadState(XINPUT_STATE& state) override {
        // Only the Gamepad part is filled in, even when result is an error; dwPacketNumber keeps
        // whatever the caller had in it.
        state.Gamepad = gamepad;
        return result;
    }
    DWORD ReadBattery(XINPUT_BATTERY_INFORMATION& information) override {
        information = battery;
        return result;
    }
    void Enable(bool on) override { enabled = on; }

    DWORD result = ERROR_SUCCESS;
    XINPUT_GAMEPAD gamepad{};
    XINPUT_BATTERY_INFORMATION battery{};
    bool enabled = false;
};

// One object takes both kinds of effect so that input and window actions land in a single log in
// the order they happen. Presses begin with '+' and releases with '-', and a test that tracks held
// keys reads that first character.
struct RecordedEffects : SyntheticInput, WindowActions {
    void KeyDown(BYTE key) override { log.push_back('+' + KeyName(key)); }
    void KeyUp(BYTE key) override { log.push_back('-' + KeyName(key)); }
    void MouseButton(DWORD flag) override {
        const bool down = flag & (MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_MIDDLEDOWN);
        // The comparison relies on the Windows flags rising from left to right to middle, with
        // each up flag above its down flag. MOUSEEVENTF_RIGHTUP, 0x10, has no down bit and is
        // above LEFTUP, 0x04, so it is logged as "-right".
        log.push_back(std::string(down ? "+" : "-") + (flag <= MOUSEEVENTF_LEFTUP    ? "left"
                                                       : flag <= MOUSEEVENTF_RIGHTUP ? "right"
                                                                                     : "middle"));
    }
    void MovePointer(int dx, int dy) override {
        log.push_back("move " + std::to_string(dx) + ' ' + std::to_string(dy));
    }
    void TurnWheel(WheelAxis axis, int amount) override {
        log.push_back((axis == WheelAxis::Vertical ? "wheel " : "hwheel ") + std::to_string(amount));
    }

    HWND PickTargetWindow() override {
        log.emplace_back("pick");
        return nullptr;
    }
    void SendCancel() override { log.emplace_back("cancel"); }
    void CloseTargetWindow() override { log.emplace_back("close"); }
    void TerminateTargetWindow() override { log.emplace_back("terminate"); }
    void MinimizeWindow() override { log.emplace_back("minimize"); }
    void ToggleMaximizeWindow() override { log.emplace_back("maximize"); }
    void PushWindowToBottom() override { log.emplace_back("push"); }
    void PullWindowToTop() override { log.emplace_back("pull"); }
    std::optional<MovableWindow> MovableTarget() override { return target; }
    // Placing the target leaves no log entry; a test sees the move in target.bounds, which the
    // next MovableTarget call also returns.
    void PlaceTarget(const RECT& bounds) override { target.bounds = bounds; }
    RECT VirtualScreen() const override { return {0, 0, 1920, 1080}; }

    static std::string KeyName(BYTE key) {
        // Other keys appear as their decimal code, so VK_LWIN is logged as "+91".
        return key == VK_TAB      ? "tab"
               : key == VK_SHIFT  ? "shift"
               : key == VK_ESCAPE ? "esc"
                                  : std::to_string(key);
    }

    Log log;
    MovableWindow target{{100, 100, 500, 400}, true};
};

inline SharedState DefaultState() {
    SharedState state;
    for (size_t button = 0; button < kButtons.size(); ++button) {
        // Codes are held as text, as they are in the stored settings, hence the conversion of each
        // default number.
        state.ButtonMapCodes[button] = std::to_string(kButtons[button].defaultCode);
    }
    state.DeadZoneBounds = DefaultsOf(kDeadZoneSettings);
    state.MotionSettings = DefaultsOf(kMotionSettings);
    state.CenterSticks();
    return state;
}

// Its timers never fire, since no test on it handles messages.
struct Rig {
    Rig() {
        actions.Connect(poller);
        motion.Connect(poller);
        actions.SettingsRequested += [this] { effects.log.emplace_back("settings"); };
    }

    // Each returns the effects since the last of them.
    Log Poll(const XINPUT_GAMEPAD& gamepad, DWORD result = ERROR_SUCCESS) {
        // The pad must be set before Poll, which reads it through the Pad interface.
        pad.gamepad = gamepad;
        pad.result = result;
        poller.Poll();
        return Take();
    }
    // Buttons missing from the mask count as up, and sticks and triggers are at zero, so Hold(0)
    // releases everything.
    Log Hold(WORD buttons) { return Poll({buttons, 0, 0, 0, 0, 0, 0}); }
    Log Unplug() { return Poll({}, ERROR_DEVICE_NOT_CONNECTED); }
    Log Tick() {
        // Uses the result of the last poll, so after Unplug the engine is told that there is no
        // pad until a later Poll succeeds.
        motion.Tick(pad.result == ERROR_SUCCESS);
        return Take();
    }
    Log Take() { return std::exchange(effects.log, {}); }

    // The order of these members matters: the poller, the actions and the engine are built from
    // state, pad and effects, which must therefore be constructed before them and destroyed after
    // them.
    SharedState state = DefaultState();
    PlayedPad pad;
    RecordedEffects effects;
    clsXInput poller{state, pad};
    ButtonActions actions{state, effects, effects};
    MotionEngine motion{state, effects, effects};
};

inline XINPUT_GAMEPAD Triggers(BYTE left, BYTE right, WORD buttons = 0) {
    return {buttons, left, right, 0, 0, 0, 0};
}

inline XINPUT_GAMEPAD Sticks(SHORT leftX, SHORT leftY, SHORT rightX = 0, SHORT rightY = 0, WORD buttons = 0) {
    return {buttons, 0, 0, leftX, leftY, rightX, rightY};
}

}  // namespace pexaro
