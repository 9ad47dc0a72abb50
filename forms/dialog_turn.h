// Only one dialog waits at a time. Each runs a message loop, so the first could not return before the second.
#pragma once

#include <windows.h>

#include "platform/immovable.h"

namespace forms {

// Take one before opening a dialog, and keep it until the answer is in. While another is held it is refused,
// and brings the waiting dialog to the front instead.
class DialogTurn : platform::Immovable {
public:
    DialogTurn();
    ~DialogTurn();

    explicit operator bool() const { return holder_ == this; }

    // For a dialog that is a form of ours. One of the system's is found by its class.
    void SetWindow(HWND window) { window_ = window; }

private:
    static inline const DialogTurn* holder_ = nullptr;

    HWND window_ = nullptr;
};

}  // namespace forms
