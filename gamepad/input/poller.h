// Turns the state of the controller into events, one for each change. Every handler runs to its end inside
// the poll that raises it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "gamepad/input/pad.h"
#include "gamepad/input/timer.h"
#include "gamepad/state.h"

namespace pexaro {

class clsXInput : platform::Immovable {
public:
    // Starts polling.
    clsXInput(SharedState& state, Pad& pad);
    ~clsXInput() { Stop(); }

    // Also ends a poll that is under way, once its current handler has returned.
    void Stop();

    void EnableInput() { pad_.Enable(true); }
    void DisableInput() { pad_.Enable(false); }

    // The desktop that had the input when the program started still has it.
    bool IsOnDesk() const;

    // What the two timers run.
    void Poll();
    void CheckBattery();

    platform::Event<Button> OnButtonDown, OnButtonUp;
    platform::Event<> OnDeviceConnected, OnDeviceDisconnected;

    // With the text and the percentage.
    platform::Event<const std::string&, int> OnBatteryChange;

    // With x and y, after the dead zones.
    platform::Event<Side, SHORT, SHORT> OnThumbChange, OnThumbAlive, OnThumbDead;

    // Down and Up tell in which direction the trigger moved; Change follows either.
    platform::Event<Side, BYTE> OnTriggerChange, OnTriggerDown, OnTriggerUp;

private:
    void ApplyDeadZone(Side side, XINPUT_GAMEPAD& reading) const;
    void PollStick(Side side, XINPUT_GAMEPAD& reading);
    void PollTrigger(Side side, const XINPUT_GAMEPAD& reading);
    void PollButtons(WORD held);
    void RaiseButton(Button button, bool down);
    bool IsStickInDeadZone(Side side, SHORT x, SHORT y);
    void ResetPadState();

    SharedState& state_;
    Pad& pad_;
    std::shared_ptr<Timer> tmrInputState = std::make_shared<Timer>();
    std::shared_ptr<Timer> tmrBatteryState = std::make_shared<Timer>();

    // The last event raised for each was Down, and Dead. A disconnect leaves both as they are.
    std::array<bool, kButtons.size()> ButtonPressed{};
    std::array<bool, kSides.size()> ThumbWasDead{};

    bool DevicePresent = false;
    std::string LastBatteryText;
    bool onDesk_ = true;  // at the last check
};

}  // namespace pexaro
