/*
 * Runs a system timer on the parent's window and raises Timer for its ticks. The timer's id is the
 * address of this object, so several can share one window.
 */
#include "forms/timer_control.h"

namespace forms {

TimerControl::TimerControl(Container& parent, std::chrono::milliseconds interval, bool enabled)
    : Control(parent), interval_(interval), enabledAtLoad_(enabled) {}

void TimerControl::SetEnabled(bool enabled) {
    HWND window = Parent().hWnd();
    // Without a window the request is dropped, not remembered; Create then goes by enabledAtLoad_.
    if (!window || enabled == running_) {
        return;
    }
    if (enabled) {
        // SetTimer returns 0 on failure, so running_ stays false and a later call can try again.
        running_ = SetTimer(window, Id(), static_cast<UINT>(interval_.count()), nullptr) != 0;
    } else {
        KillTimer(window, Id());
        running_ = false;
    }
}

std::optional<LRESULT> TimerControl::OnParentMessage(const Message& message) {
    if (message.id != WM_TIMER || message.wParam != Id()) {
        return std::nullopt;
    }
    // KillTimer leaves a tick that is already queued.
    if (running_) {
        Timer();
    }
    return 0;
}

}  // namespace forms
