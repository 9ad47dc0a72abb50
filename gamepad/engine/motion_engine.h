// The analog half of the controller. The poller's events only record the sticks and triggers; each tick turns
// what is recorded into one step of the pointer, the target window or the wheel.
#pragma once

#include "gamepad/engine/synthetic_input.h"
#include "gamepad/engine/window_actions.h"
#include "gamepad/input/poller.h"

namespace pexaro {

class MotionEngine : platform::Immovable {
public:
    MotionEngine(SharedState& state, SyntheticInput& input, WindowActions& windows)
        : state_(state), input_(input), windows_(windows) {}

    void Connect(clsXInput& poller);
    void Tick(bool connected);

private:
    void StoreStick(Side side, SHORT x, SHORT y);
    void OnStickRest(Side side);
    void OnTriggerPressed(Side side);
    void StoreTrigger(Side side, BYTE value);

    void MoveTargetWindow();
    void ScrollByTriggers();

    bool BothSticksIdle() const { return state_.LeftStickDead && state_.RightStickDead; }
    bool AnyTriggerHeld() const;

    SharedState& state_;
    SyntheticInput& input_;
    WindowActions& windows_;

    // Set when a stick comes to rest under a held trigger, which was speeding it and must not start to scroll.
    bool TriggerWheelBlocked = false;
    std::int32_t WheelBoost = 0;
};

}  // namespace pexaro
