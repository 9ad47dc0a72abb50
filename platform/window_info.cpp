#include "platform/window_info.h"

#include <array>

#include "platform/text.h"

namespace platform {

std::string GetWindowCaption(HWND window) {
    const int room = GetWindowTextLengthW(window) + 1;
    std::wstring text(static_cast<size_t>(room), L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), room)));
    return Narrow(text);
}

std::string GetWindowClassName(HWND window) {
    std::array<wchar_t, MAX_PATH> name{};
    return Narrow({name.data(), static_cast<size_t>(GetClassNameW(window, name.data(), MAX_PATH))});
}

DWORD WindowProcessId(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

bool HasStyle(HWND window, DWORD style) {
    return (static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & style) == style;
}

bool HasExtendedStyle(HWND window, DWORD style) {
    return (static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)) & style) == style;
}

LONG AddExtendedStyle(HWND window, DWORD style) {
    if (HasExtendedStyle(window, style)) {
        return 0;
    }
    return SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | static_cast<LONG>(style));
}

HWND FindTopLevelWindow(std::string_view windowClass, std::optional<std::string_view> caption) {
    return FindWindowW(Widen(windowClass).c_str(), caption ? Widen(*caption).c_str() : nullptr);
}

void SetZOrder(HWND window, HWND insertAfter) {
    SetWindowPos(window, insertAfter, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

}  // namespace platform
