#include "tests/support/input_spy.h"

#include <future>
#include <utility>

#include "platform/handles.h"

namespace support {

InputSpy::InputSpy() {
    current_ = this;
    std::promise<DWORD> hooked;
    std::future<DWORD> id = hooked.get_future();
    thread_ = std::thread([hooked = std::move(hooked)]() mutable {
        using Hook = platform::Owner<HHOOK, UnhookWindowsHookEx>;
        const Hook keys(SetWindowsHookExW(WH_KEYBOARD_LL, OnKey, GetModuleHandleW(nullptr), 0));
        const Hook mouse(SetWindowsHookExW(WH_MOUSE_LL, OnMouse, GetModuleHandleW(nullptr), 0));
        MSG message{};
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        hooked.set_value(GetCurrentThreadId());
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        }
    });
    threadId_ = id.get();
}

InputSpy::~InputSpy() {
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
}

std::vector<InputEvent> InputSpy::Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
}

void InputSpy::Record(WPARAM message, int data, ULONG_PTR extra) {
    const std::lock_guard lock(mutex_);
    events_.push_back({static_cast<UINT>(message), data, extra, std::chrono::steady_clock::now()});
}

LRESULT CALLBACK InputSpy::OnKey(int code, WPARAM message, LPARAM data) {
    const auto& key = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    current_->Record(message, static_cast<int>(key.vkCode), key.dwExtraInfo);
    return CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK InputSpy::OnMouse(int code, WPARAM message, LPARAM data) {
    const auto& mouse = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    if (!(mouse.flags & LLMHF_INJECTED)) {
        return 1;
    }
    if (message != WM_MOUSEMOVE) {
        current_->Record(message, static_cast<SHORT>(HIWORD(mouse.mouseData)), mouse.dwExtraInfo);
    }
    return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace support
