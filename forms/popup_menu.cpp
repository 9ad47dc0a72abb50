#include "forms/popup_menu.h"

#include "platform/text.h"
#include "platform/window_info.h"

namespace forms {

PopupMenu::PopupMenu(Form& owner) : owner_(owner) {
    if (platform::WindowProcessId(GetForegroundWindow()) != GetCurrentProcessId()) {
        owner_.BorrowForeground();
    }
}

PopupMenu::~PopupMenu() {
    // Keys must not go on to a window that nobody can see.
    if (!owner_.Visible()) {
        owner_.ReturnForeground();
    }
}

std::optional<size_t> PopupMenu::Choose(std::span<const MenuEntry> entries) const {
    const platform::Owner<HMENU, DestroyMenu> menu(CreatePopupMenu());
    UINT_PTR command = 0;
    for (const MenuEntry& entry : entries) {
        const UINT kind = entry.caption == "-" ? MF_SEPARATOR : entry.enabled ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(menu.get(), kind, ++command, platform::Widen(entry.caption).c_str());
    }
    ReleaseCapture();
    POINT pointer{};
    GetCursorPos(&pointer);
    const int chosen =
        TrackPopupMenuEx(menu.get(), TPM_RETURNCMD, pointer.x, pointer.y, owner_.hWnd(), nullptr);
    // Without a message after it, the next menu would close as soon as it opens.
    PostMessageW(owner_.hWnd(), WM_NULL, 0, 0);
    return chosen > 0 ? std::optional(static_cast<size_t>(chosen - 1)) : std::nullopt;
}

bool MenuIsOpen() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE);
}

}  // namespace forms
