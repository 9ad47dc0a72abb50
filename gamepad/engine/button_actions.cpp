/*
 * Turns the poller's button events into synthetic mouse and key input and window commands. Each
 * press and each release looks up the bound action and dispatches it by its code; some actions
 * work on one of the two events, others span both. Flags record what a press leaves held, and
 * ReleaseHeldInput lets go of it on a disconnect or when the last button comes up. The modifier is
 * kept in the shared state and changes what Tab, the context menu and closing do.
 */
#include "gamepad/engine/button_actions.h"

#include <utility>

#include "platform/numbers.h"

namespace pexaro {

void ButtonActions::Connect(clsXInput& poller) {
    // The handlers hold a plain pointer to this object, so it must exist for as long as the poller
    // raises events.
    poller.OnButtonDown += [this](Button button) { OnButtonDown(button); };
    poller.OnButtonUp += [this](Button button) { OnButtonUp(button); };
    poller.OnDeviceDisconnected += [this] { ReleaseHeldInput(); };
}

void ButtonActions::ReleaseHeldInput() {
    ActionLeftRelease();
    // exchange clears the flag and tells whether it was set, so repeated calls send a single
    // key-up.
    if (std::exchange(tabHeld_, false)) {
        input_.KeyUp(VK_TAB);
    }
    if (std::exchange(shiftHeld_, false)) {
        input_.KeyUp(VK_SHIFT);
    }
}

void ButtonActions::OnButtonDown(Button button) {
    // Diagonals are skipped here and in OnButtonUp alike, which keeps buttonsDown_ balanced.
    if (!IsDiagonal(button)) {
        ++buttonsDown_;
        DispatchActionPress(ActionOf(button));
    }
}

void ButtonActions::OnButtonUp(Button button) {
    if (IsDiagonal(button)) {
        return;
    }
    DispatchActionRelease(ActionOf(button));
    // A button that was rebound while it was down has not undone what its press did.
    if (--buttonsDown_ == 0) {
        // Say a button bound to Tab is rebound to None while down: its release dispatches nothing,
        // the count goes from 1 to 0, and Tab comes up here.
        ReleaseHeldInput();
        state_.ModifierHeld = false;
    }
}

// Read at each event, so that a new binding holds at once.
ActionCode ButtonActions::ActionOf(Button button) const {
    const auto code = platform::ParseInteger<std::int16_t>(state_.ButtonMapCodes[IndexOf(button)]);
    // Text that is not a number counts as None. A number without an action, such as 99, matches no
    // case on the press and the default on the release, so it does nothing either.
    return code ? static_cast<ActionCode>(*code) : ActionCode::None;
}

void ButtonActions::DispatchActionPress(ActionCode code) {
    switch (code) {
        case ActionCode::LeftClick:
            return ActionLeftPress();
        case ActionCode::Cancel:
            return windows_.SendCancel();
        case ActionCode::Tab:
            return ActionTabPress();
        case ActionCode::CloseWindow:
            return ActionCloseWindow();
        case ActionCode::Minimize:
            return windows_.MinimizeWindow();
        case ActionCode::ToggleMaximize:
            return windows_.ToggleMaximizeWindow();
        case ActionCode::PushToBottom:
            return windows_.PushWindowToBottom();
        case ActionCode::PullToTop:
            return windows_.PullWindowToTop();
        case ActionCode::LeftArrow:
            return input_.Stroke(VK_LEFT);
        case ActionCode::RightArrow:
            return input_.Stroke(VK_RIGHT);
        case ActionCode::UpArrow:
            return input_.Stroke(VK_UP);
        case ActionCode::DownArrow:
            return input_.Stroke(VK_DOWN);
        case ActionCode::Modifier:
            return ModifierPress();
        // The context menu does all its work on the release.
        case ActionCode::ContextMenu:
        case ActionCode::None:
            return;
    }
}

void ButtonActions::DispatchActionRelease(ActionCode code) {
    switch (code) {
        case ActionCode::LeftClick:
            return ActionLeftRelease();
        case ActionCode::ContextMenu:
            return ActionContextRelease();
        case ActionCode::Tab:
            return ActionTabRelease();
        case ActionCode::Modifier:
            return ModifierRelease();
        default:
            return;
    }
}

void ButtonActions::ActionLeftPress() {
    LeftButtonHeld = true;
    input_.MouseButton(MOUSEEVENTF_LEFTDOWN);
}

void ButtonActions::ActionLeftRelease() {
    // Sends the button-up only for a button-down still outstanding, so a release after
    // ReleaseHeldInput sends nothing.
    if (std::exchange(LeftButtonHeld, false)) {
        input_.MouseButton(MOUSEEVENTF_LEFTUP);
    }
}

void ButtonActions::ActionContextRelease() {
    // Read once, so that down and up are of the same button. What counts is the modifier at the
    // release, not at the press.
    const bool middle = state_.ModifierHeld;
    input_.MouseButton(middle ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_RIGHTDOWN);
    input_.MouseButton(middle ? MOUSEEVENTF_MIDDLEUP : MOUSEEVENTF_RIGHTUP);
}

void ButtonActions::ActionTabPress() {
    // Shift goes down before Tab, so that the two arrive as Shift+Tab.
    if (state_.ModifierHeld) {
        shiftHeld_ = true;
        input_.KeyDown(VK_SHIFT);
    }
    tabHeld_ = true;
    input_.KeyDown(VK_TAB);
}

void ButtonActions::ActionTabRelease() {
    // Cleared before ReleaseHeldInput runs for the last button, which would otherwise send the
    // key-ups again.
    tabHeld_ = shiftHeld_ = false;
    input_.KeyUp(VK_TAB);
    input_.KeyUp(VK_SHIFT);
}

void ButtonActions::ActionCloseWindow() {
    // With the modifier held, the same button terminates instead of closing.
    if (state_.ModifierHeld) {
        windows_.TerminateTargetWindow();
    } else {
        windows_.CloseTargetWindow();
    }
}

void ButtonActions::ModifierPress() {
    state_.ModifierHeld = true;
    // Each press starts as unused; if this is still false at the release, ModifierRelease asks for
    // the settings.
    state_.ModifierUsed = false;
}

void ButtonActions::ModifierRelease() {
    // Cleared before the event, so its handlers already see the modifier as up.
    state_.ModifierHeld = false;
    if (!state_.ModifierUsed) {
        SettingsRequested();
    }
}

}  // namespace pexaro
