// The window actions on the real desktop. They spare the desktop, the shell and Tolvane's own windows.
// Only the close waits for the other program, and not for long: the pad may be the user's one way to end it.
#pragma once

#include "forms/window.h"
#include "gamepad/engine/synthetic_input.h"
#include "gamepad/engine/window_actions.h"

namespace pexaro {

struct ZOrderOptions {
    bool show = false;
    bool Activate = false;
};

// Changes the z-order only. For a window of another program it only posts the request.
bool SetWindowPos(HWND window, HWND insertAfter, ZOrderOptions options = {});

// Windows covers a hung window with a ghost that belongs to the compositor. Null when the system does not tell.
HWND HungWindowBehind(HWND ghost);

class WindowTargeting : public WindowActions {
public:
    // `settingsWindow` is never closed or maximised by a button, and closing it ends the program.
    WindowTargeting(const forms::Window& settingsWindow, SyntheticInput& input,
                    HWND (*hungWindowBehind)(HWND) = HungWindowBehind)
        : settingsWindow_(settingsWindow), input_(input), hungWindowBehind_(hungWindowBehind) {}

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

    // Call it on every tick. Makes the pick that follows a window action, once the window has acted.
    void FinishPendingPick();

private:
    HWND RealWindow(HWND window) const;
    bool IsProtected(HWND window) const;
    void PickAgainWhenDone();
    HWND FindCloseTarget() const;

    const forms::Window& settingsWindow_;
    SyntheticInput& input_;
    HWND (*hungWindowBehind_)(HWND);
    HWND MoveTarget = nullptr;
    bool pickAgain_ = false;
    RECT placedFrom_{};  // where the target was when it was last asked to move
};

}  // namespace pexaro
