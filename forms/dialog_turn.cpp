#include "forms/dialog_turn.h"

namespace forms {
namespace {

// A dialog is disabled while it shows one of its own, and then that is the one to answer.
HWND FindSystemDialog() {
    HWND dialog = nullptr;
    while ((dialog = FindWindowExW(nullptr, dialog, WC_DIALOG, nullptr))) {
        if (GetWindowThreadProcessId(dialog, nullptr) == GetCurrentThreadId() && IsWindowVisible(dialog) &&
            IsWindowEnabled(dialog)) {
            break;
        }
    }
    return dialog;
}

}  // namespace

DialogTurn::DialogTurn() {
    if (!holder_) {
        holder_ = this;
    } else if (HWND waiting = holder_->window_ ? holder_->window_ : FindSystemDialog()) {
        SetForegroundWindow(waiting);
    }
}

DialogTurn::~DialogTurn() {
    if (holder_ == this) {
        holder_ = nullptr;
    }
}

}  // namespace forms
