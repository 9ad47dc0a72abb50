#include "forms/popup_menu.h"

#include "platform/text.h"
#include "platform/window_info.h"

namespace forms {

std::optional<size_t> PopupMenu(const Form& owner, std::span<const MenuEntry> entries) {
    const platform::Owner<HMENU, DestroyMenu> menu(CreatePopupMenu());
    UINT_PTR command = 0;
    for (const MenuEntry& entry : entries) {
        const UINT kind = entry.caption == "-" ? MF_SEPARATOR : entry.enabled ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(menu.get(), kind, ++command, platform::Widen(entry.caption).c_str());
    }

    // A menu sees Escape and clicks elsewhere only while its program has the foreground.
    HWND window = owner.hWnd();
    HWND previous = GetForegroundWindow();
    if (platform::WindowProcessId(previous) != GetCurrentProcessId()) {
        SetForegroundWindow(window);
    }
    ReleaseCapture();
    POINT pointer{};
    GetCursorPos(&pointer);
    const int chosen = TrackPopupMenuEx(menu.get(), TPM_RETURNCMD, pointer.x, pointer.y, window, nullptr);
    // Without a message after it, the next menu would close as soon as it opens.
    PostMessageW(window, WM_NULL, 0, 0);

    // Keys must not go on to a window that nobody can see.
    if (previous && GetForegroundWindow() == window && !IsWindowVisible(window)) {
        SetForegroundWindow(previous);
    }
    return chosen > 0 ? std::optional(static_cast<size_t>(chosen - 1)) : std::nullopt;
}

}  // namespace forms
