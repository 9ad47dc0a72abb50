// Performs the action that each button is bound to, and keeps track of what that leaves held down.
#pragma once

#include "gamepad/engine/actions.h"
#include "gamepad/engine/synthetic_input.h"
#include "gamepad/engine/window_actions.h"
#include "gamepad/input/poller.h"

namespace pexaro {

class ButtonActions : platform::Immovable {
public:
    ButtonActions(SharedState& state, SyntheticInput& input, WindowActions& windows)
        : state_(state), input_(input), windows_(windows) {}

    void Connect(clsXInput& poller);

    // For the moments after which no release would come: lets go of the left button, Tab and Shift, as far as
    // they are held, and sends nothing else.
    void ReleaseHeldInput();

    // The modifier was pressed and released with nothing in between.
    platform::Event<> SettingsRequested;

private:
    void OnButtonDown(Button button);
    void OnButtonUp(Button button);
    ActionCode ActionOf(Button button) const;
    void DispatchActionPress(ActionCode code);
    void DispatchActionRelease(ActionCode code);

    void ActionLeftPress();
    void ActionLeftRelease();
    void ActionContextRelease();
    void ActionTabPress();
    void ActionTabRelease();
    void ActionCloseWindow();
    void ModifierPress();
    void ModifierRelease();

    SharedState& state_;
    SyntheticInput& input_;
    WindowActions& windows_;

    int buttonsDown_ = 0;
    bool LeftButtonHeld = false;
    bool tabHeld_ = false;
    bool shiftHeld_ = false;
};

}  // namespace pexaro
