// A timer that belongs to a form and runs only while that form is loaded.
#pragma once

#include <chrono>

#include "forms/container.h"

namespace forms {

class TimerControl : public Control {
public:
    TimerControl(Container& parent, std::chrono::milliseconds interval, bool enabled = true);

    void SetEnabled(bool enabled);

    platform::Event<> Timer;

private:
    void Create() override { SetEnabled(enabledAtLoad_); }
    void Destroy() override { SetEnabled(false); }
    std::optional<LRESULT> OnParentMessage(const Message& message) override;

    UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }

    std::chrono::milliseconds interval_;
    bool enabledAtLoad_;
    bool running_ = false;
};

}  // namespace forms
