#include "gamepad/utility/desktop_queries.h"

#include <array>

#include "platform/text.h"
#include "platform/window_info.h"
#include "shared/screen.h"

namespace pexaro {
namespace {

bool IsForegroundFirstOfClass(std::string_view windowClass) {
    HWND foreground = GetForegroundWindow();
    return foreground && foreground == platform::FindTopLevelWindow(windowClass);
}

// For a null parent the system would search the top-level windows.
HWND FindChild(HWND parent, const wchar_t* windowClass, const wchar_t* caption) {
    return parent ? FindWindowExW(parent, nullptr, windowClass, caption) : nullptr;
}

}  // namespace

bool HasNoRedirectionBitmap(HWND window) {
    return platform::HasExtendedStyle(window, WS_EX_NOREDIRECTIONBITMAP);
}

std::string GetWindowTitle(HWND window) {
    std::array<wchar_t, MAX_PATH> title{};
    return platform::Narrow(
        {title.data(), static_cast<size_t>(GetWindowTextW(window, title.data(), MAX_PATH))});
}

LONG SetStyleNoActivate(HWND window) {
    return platform::AddExtendedStyle(window, WS_EX_NOACTIVATE);
}

bool IsForegroundAppFrame() {
    return IsForegroundFirstOfClass("ApplicationFrameWindow");
}

bool IsForegroundAppWindow() {
    return IsForegroundFirstOfClass("Windows.UI.Core.CoreWindow") || IsForegroundAppFrame();
}

HWND FindDesktopListView() {
    HWND view = FindChild(platform::FindTopLevelWindow("Progman", "Program Manager"), L"SHELLDLL_DefView", L"");
    return FindChild(view, L"SysListView32", L"FolderView");
}

int DisplayMonitorCount() {
    return GetSystemMetrics(SM_CMONITORS);
}

int SameDisplayFormat() {
    return GetSystemMetrics(SM_SAMEDISPLAYFORMAT);
}

void FillPrimaryWorkArea(const forms::Window& window) {
    if (const auto area = shared::my.Computer.Screen.PrimaryScreen().WorkingArea) {
        MoveWindow(window.hWnd(), area->Left, area->Top, area->Width_, area->Height, TRUE);
    }
}

}  // namespace pexaro
