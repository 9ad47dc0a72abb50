// The window actions on the real desktop. They spare the desktop, the shell and Tolvane's own windows.
#pragma once

#include "forms/window.h"
#include "gamepad/engine/synthetic_input.h"
#include "gamepad/engine/window_actions.h"

namespace pexaro {

struct ZOrderOptions {
    bool show = false;
    bool Activate = false;
};

// Changes the z-order only.
bool SetWindowPos(HWND window, HWND insertAfter, ZOrderOptions options = {});

class WindowTargeting : public WindowActions {
public:
    // `settingsWindow` is never closed or maximised by a button, and closing it ends the program.
    WindowTargeting(const forms::Window& settingsWindow, SyntheticInput& input)
        : settingsWindow_(settingsWindow), input_(input) {}

    HWND PickTargetWindow() override;
    void SendCancel() override;
    void CloseTargetWindow() override;
    void TerminateTargetWindow() override;
    void MinimizeWindow() override;
    void ToggleMaximizeWindow() override;
    void PushWindowToBottom() override;
    void PullWindowToTop() override;
    std::optional<MovableWindow> MovableTarget() override;
    void PlaceTarget(const RECT& bounds) override;
    RECT VirtualScreen() const override;

private:
    HWND PickAnsweringWindow();
    HWND FindCloseTarget() const;

    const forms::Window& settingsWindow_;
    SyntheticInput& input_;
    HWND MoveTarget = nullptr;
};

}  // namespace pexaro
