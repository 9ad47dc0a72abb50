#include "gamepad/input/timer.h"

#include <unordered_map>

#include "gamepad/input/timer_group.h"
#include "platform/boundary.h"

namespace pexaro {
namespace {

// The running timers by their ids. Never destroyed: the owners of timers may be statics too.
std::unordered_map<UINT_PTR, std::shared_ptr<Timer>>& TimerRegistry() {
    static auto& registry = *new std::unordered_map<UINT_PTR, std::shared_ptr<Timer>>;
    return registry;
}

}  // namespace

void Timer::SetEnabled(bool activateIt) {
    if (activateIt) {
        Enable();
    } else {
        Disable();
    }
}

void Timer::EnableTimer(std::int32_t interval) {
    Interval = interval;
    Enable();
}

void Timer::Enable() {
    const std::shared_ptr<Timer> keepAlive = shared_from_this();
    Disable();
    StartTimer();
}

void Timer::StartTimer() {
    if (Interval <= 0) {
        return;
    }
    TimerId = SetTimer(nullptr, 0, static_cast<UINT>(Interval), TimerCallback);
    if (TimerId != 0) {
        TimerRegistry()[TimerId] = shared_from_this();
        IsRunning = true;
    }
}

void Timer::Disable() {
    if (!IsRunning) {
        return;
    }
    IsRunning = false;
    KillTimer(nullptr, TimerId);
    // Last, since this may be the only reference.
    const auto entry = TimerRegistry().extract(TimerId);
}

void CALLBACK Timer::TimerCallback(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
    platform::AtBoundary([id] {
        const auto found = TimerRegistry().find(id);
        // A reference of our own, since the handler may stop and release its timer.
        const std::shared_ptr<Timer> timer = found == TimerRegistry().end() ? nullptr : found->second;
        if (timer && timer->GroupKey <= 0) {
            timer->RaiseTimer_Event();
        } else if (const Timers* group = timer ? Timers::Find(timer->GroupKey) : nullptr) {
            group->RaiseGroupEvent(timer->TimerIndex);
        } else {
            KillTimer(nullptr, id);
        }
    });
}

}  // namespace pexaro
