// Facts about any window, of this program or another. A stale handle has no text, no class and no style.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string GetWindowCaption(HWND window);
std::string GetWindowClassName(HWND window);
DWORD WindowProcessId(HWND window);

// True when the window has every bit of `style`.
bool HasStyle(HWND window, DWORD style);
bool HasExtendedStyle(HWND window, DWORD style);

// Returns the former extended style, or 0 when the window had the bits already.
LONG AddExtendedStyle(HWND window, DWORD style);

// Without a caption any caption matches; an empty caption matches only windows that have none.
HWND FindTopLevelWindow(std::string_view windowClass, std::optional<std::string_view> caption = std::nullopt);

// Changes the window's place in the z-order, and neither moves nor activates it.
void SetZOrder(HWND window, HWND insertAfter);

constexpr int Width(const RECT& rect) {
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

}  // namespace platform
