// A timer that belongs to the thread and not to a window. A period below the system's minimum runs at that
// minimum.
#pragma once

#include <windows.h>

#include <any>
#include <cstdint>
#include <memory>

#include "platform/event.h"
#include "platform/immovable.h"

namespace pexaro {

// Create it with std::make_shared: a running timer keeps itself alive until it is stopped.
class Timer : public std::enable_shared_from_this<Timer>, platform::Immovable {
public:
    // In milliseconds. It takes effect at the next start; a timer without a positive one does not start.
    std::int32_t Interval = 2000;

    // Free for the owner's use.
    std::any Tag;

    platform::Event<> Tick;

    bool Enabled() const { return IsRunning; }
    void SetEnabled(bool activateIt);

    // All three begin a new full period.
    void EnableTimer(std::int32_t interval);
    void Enable();
    void Reset() { Enable(); }

    void Disable();

    void RaiseTimer_Event() const { Tick(); }

private:
    friend class Timers;

    static void CALLBACK TimerCallback(HWND window, UINT message, UINT_PTR id, DWORD time);

    void StartTimer();

    UINT_PTR TimerId = 0;
    bool IsRunning = false;

    // Set for a member of a group, whose ticks are raised by that group.
    std::int16_t TimerIndex = 0;
    int GroupKey = 0;
};

}  // namespace pexaro
