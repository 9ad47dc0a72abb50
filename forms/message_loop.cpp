#include "forms/message_loop.h"

namespace forms {
namespace {

// False for WM_QUIT, which is posted again so that the loops around this one end too.
bool Dispatch(MSG& message) {
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (!Form::HandleDialogKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

}  // namespace

void RunWhileLoaded(const Form& form) {
    MSG message{};
    while (form.IsLoaded() && GetMessageW(&message, nullptr, 0, 0) != -1 && Dispatch(message)) {
    }
}

void DoEvents() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && Dispatch(message)) {
    }
}

}  // namespace forms
