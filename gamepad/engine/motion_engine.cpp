#include "gamepad/engine/motion_engine.h"

#include <cstdlib>

#include "gamepad/engine/motion_math.h"

namespace pexaro {

void MotionEngine::Connect(clsXInput& poller) {
    poller.OnThumbChange += [this](Side side, SHORT x, SHORT y) { StoreStick(side, x, y); };
    poller.OnThumbDead += [this](Side side, SHORT, SHORT) { OnStickRest(side); };
    poller.OnTriggerDown += [this](Side side, BYTE) { OnTriggerPressed(side); };
    poller.OnTriggerChange += [this](Side side, BYTE value) { StoreTrigger(side, value); };
}

bool MotionEngine::AnyTriggerHeld() const {
    return state_.PadState.Gamepad.bLeftTrigger > 0 || state_.PadState.Gamepad.bRightTrigger > 0;
}

void MotionEngine::StoreStick(Side side, SHORT x, SHORT y) {
    const SideFields& fields = FieldsOf(side);
    state_.*fields.vector = {x / double{kAxisMax}, y / double{kAxisMax}};
    state_.PadState.Gamepad.*fields.x = x;
    state_.PadState.Gamepad.*fields.y = y;
}

void MotionEngine::OnStickRest(Side side) {
    TriggerWheelBlocked = AnyTriggerHeld();
    if (side == Side::Left) {
        windows_.PickTargetWindow();
    }
}

void MotionEngine::OnTriggerPressed(Side side) {
    if (TriggerWheelBlocked) {
        return;
    }
    if (BothSticksIdle()) {
        input_.TurnWheel(WheelAxis::Vertical, side == Side::Left ? 1 : -1);
    } else {
        input_.MovePointer(0, 0);
    }
}

void MotionEngine::StoreTrigger(Side side, BYTE value) {
    if (BothSticksIdle() && !AnyTriggerHeld()) {
        TriggerWheelBlocked = false;
    }
    if (!TriggerWheelBlocked) {
        state_.PadState.Gamepad.*FieldsOf(side).trigger = value;
    }
}

void MotionEngine::Tick(bool connected) {
    if (state_.OverlayActive) {
        return;
    }
    if (connected && !state_.LeftStickDead) {
        if (const std::optional<POINT> step = PointerStep(state_)) {
            input_.MovePointer(step->x, step->y);
        }
    }
    if (connected && !state_.RightStickDead) {
        MoveTargetWindow();
    }
    if (!TriggerWheelBlocked && BothSticksIdle()) {
        ScrollByTriggers();
    }
}

void MotionEngine::MoveTargetWindow() {
    const auto target = windows_.MovableTarget();
    if (!target || (state_.ModifierHeld && !target->sizable)) {
        return;
    }
    if (const std::optional<RECT> bounds =
            state_.ModifierHeld ? ResizedWindow(state_, target->bounds)
                                : MovedWindow(state_, target->bounds, windows_.VirtualScreen())) {
        windows_.PlaceTarget(*bounds);
    }
}

// The left trigger scrolls up, or left under the modifier.
void MotionEngine::ScrollByTriggers() {
    const int leftLead = state_.PadState.Gamepad.bLeftTrigger - state_.PadState.Gamepad.bRightTrigger;
    if (leftLead == 0) {
        return;
    }
    const std::optional<int> step = WheelStep(state_.MotionSettings, std::abs(leftLead), WheelBoost);
    if (!step) {
        return;
    }
    const int upward = leftLead > 0 ? *step : -*step;
    if (state_.ModifierHeld) {
        input_.TurnWheel(WheelAxis::Horizontal, -upward);
    } else {
        input_.TurnWheel(WheelAxis::Vertical, upward);
    }
}

}  // namespace pexaro
