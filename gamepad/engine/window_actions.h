// What the buttons and the right stick can do to the windows of the desktop.
#pragma once

#include <windows.h>

#include <optional>

namespace pexaro {

class WindowActions {
public:
    struct MovableWindow {
        RECT bounds{};
        bool sizable = false;
    };

    virtual ~WindowActions() = default;

    // Makes the window under the pointer the move target and returns it. For a protected window it returns
    // null, and the move target stays what it was.
    virtual HWND PickTargetWindow() = 0;

    // Cancels the popup or dialog in the foreground.
    virtual void SendCancel() = 0;

    // These act on the window under the pointer.
    virtual void CloseTargetWindow() = 0;
    virtual void TerminateTargetWindow() = 0;
    virtual void MinimizeWindow() = 0;
    virtual void ToggleMaximizeWindow() = 0;
    virtual void PushWindowToBottom() = 0;
    virtual void PullWindowToTop() = 0;

    // The move target, picked anew when it is gone or hidden. Nothing while it is maximised or minimised, or
    // has yet to do what it was last asked.
    virtual std::optional<MovableWindow> MovableTarget() = 0;
    virtual void PlaceTarget(const RECT& bounds) = 0;

    virtual RECT VirtualScreen() const = 0;
};

}  // namespace pexaro
