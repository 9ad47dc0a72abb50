#include "gamepad/engine/window_targeting.h"

#include "forms/form.h"
#include "platform/launch.h"
#include "platform/text.h"
#include "platform/window_info.h"
#include "shared/captions.h"

namespace pexaro {
namespace {

using platform::FindTopLevelWindow;

constexpr UINT kPatienceMilliseconds = 400;

HWND ShellDesktop() {
    return FindTopLevelWindow("Progman", "Program Manager");
}

HWND ShellTaskbar() {
    return FindTopLevelWindow("Shell_TrayWnd");
}

HWND TopLevelWindowAtPointer() {
    POINT pointer{};
    HWND window = GetCursorPos(&pointer) ? WindowFromPoint(pointer) : nullptr;
    return window ? GetAncestor(window, GA_ROOT) : nullptr;
}

// The taskbars of further monitors, and the window that takes over the desktop while wallpapers change.
bool IsOtherShellWindow(HWND window) {
    const std::string windowClass = platform::GetWindowClassName(window);
    return windowClass == "Shell_SecondaryTrayWnd" || windowClass == "WorkerW";
}

bool IsProtected(HWND window) {
    return !IsWindow(window) || IsOtherShellWindow(window) || window == GetDesktopWindow() ||
           window == ShellDesktop() || window == ShellTaskbar() ||
           window == FindTopLevelWindow(forms::FormWindowClass, shared::kTaskbarCaption) ||
           window == FindTopLevelWindow(forms::FormWindowClass, shared::kWallpaperCaption) ||
           window == FindTopLevelWindow(forms::FormWindowClass, shared::kStartMenuCaption);
}

// Windows covers a hung window with a ghost that belongs to the compositor, which must not be ended in its
// place. 0 when the real owner is not known.
DWORD OwningProcessId(HWND window) {
    if (platform::GetWindowClassName(window) != "Ghost") {
        return platform::WindowProcessId(window);
    }
    auto* const hungWindowOf =
        platform::FindExport<HWND WINAPI(HWND)>(GetModuleHandleW(L"user32.dll"), "HungWindowFromGhostWindow");
    return hungWindowOf ? platform::WindowProcessId(hungWindowOf(window)) : 0;
}

bool SendWithPatience(HWND window, UINT message) {
    return SendMessageTimeoutW(window, message, 0, 0, SMTO_ABORTIFHUNG, kPatienceMilliseconds, nullptr) != 0;
}

// Showing, moving or restacking a window waits for its thread without limit. A hung one would freeze the
// controller, which may be the user's only way to end it.
bool Answers(HWND window) {
    return SendWithPatience(window, WM_NULL);
}

void SendCloseToWindow(HWND window) {
    SendWithPatience(window, WM_CLOSE);
}

bool HasSizingBorder(HWND window) {
    return platform::HasStyle(window, WS_THICKFRAME);
}

bool HasMaximizeBox(HWND window) {
    return platform::HasStyle(window, WS_MAXIMIZEBOX);
}

bool HasMinimizeBox(HWND window) {
    return platform::HasStyle(window, WS_MINIMIZEBOX);
}

bool IsShellPopup(HWND window) {
    const std::string windowClass = platform::GetWindowClassName(window);
    return windowClass.empty() || windowClass == "Windows.UI.Core.CoreWindow";
}

bool IgnoresEscape(HWND shellPopup) {
    const std::string title = platform::ToLower(platform::Trim(platform::GetWindowCaption(shellPopup)));
    return title == "action center" || title == "windows shell experience host";
}

}  // namespace

bool SetWindowPos(HWND window, HWND insertAfter, ZOrderOptions options) {
    return ::SetWindowPos(window, insertAfter, 0, 0, 0, 0,
                          SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER | (options.show ? SWP_SHOWWINDOW : 0U) |
                              (options.Activate ? 0U : SWP_NOACTIVATE));
}

HWND WindowTargeting::PickTargetWindow() {
    HWND window = TopLevelWindowAtPointer();
    if (IsProtected(window)) {
        return nullptr;
    }
    return MoveTarget = window;
}

HWND WindowTargeting::PickAnsweringWindow() {
    HWND window = PickTargetWindow();
    return window && Answers(window) ? window : nullptr;
}

void WindowTargeting::SendCancel() {
    HWND window = GetForegroundWindow();
    const bool shellPopup = IsWindow(window) && IsShellPopup(window);
    if (!IsWindow(window)) {
        window = PickTargetWindow();
    }
    if (!shellPopup || !IgnoresEscape(window)) {
        input_.Stroke(VK_ESCAPE);
    }
    // Escape may already have closed the window, so whether there was one is not asked of the system again.
    if (!window || shellPopup || window == ShellTaskbar() || window == ShellDesktop()) {
        input_.FocusNotificationArea();
    }
}

HWND WindowTargeting::FindCloseTarget() const {
    HWND window = TopLevelWindowAtPointer();
    return window == settingsWindow_.hWnd() || IsProtected(window) ? nullptr : window;
}

void WindowTargeting::CloseTargetWindow() {
    if (HWND CloseTarget = FindCloseTarget()) {
        SendCloseToWindow(CloseTarget);
        PickTargetWindow();
    }
}

void WindowTargeting::TerminateTargetWindow() {
    HWND CloseTarget = FindCloseTarget();
    if (!CloseTarget) {
        return;
    }
    const DWORD processId = OwningProcessId(CloseTarget);
    if (processId == GetCurrentProcessId()) {
        // Ends the program as well, but lets go of what it holds down.
        PostMessageW(settingsWindow_.hWnd(), WM_CLOSE, 0, 0);
    } else if (processId != 0) {
        platform::TerminateProcessById(processId);
    } else {
        SendCloseToWindow(CloseTarget);
    }
    PickTargetWindow();
}

void WindowTargeting::MinimizeWindow() {
    if (HWND window = PickAnsweringWindow(); window && HasMinimizeBox(window)) {
        ShowWindow(window, SW_SHOWMINIMIZED);
        PickTargetWindow();
    }
}

void WindowTargeting::ToggleMaximizeWindow() {
    HWND window = PickAnsweringWindow();
    if (!window) {
        return;
    }
    if (IsZoomed(window) || IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
    } else if (window != settingsWindow_.hWnd() && HasMaximizeBox(window)) {
        ShowWindow(window, SW_SHOWMAXIMIZED);
    }
    PickTargetWindow();
}

void WindowTargeting::PushWindowToBottom() {
    if (HWND window = PickAnsweringWindow()) {
        SetWindowPos(window, HWND_NOTOPMOST, {.show = true});
        SetWindowPos(window, HWND_BOTTOM);
        PickTargetWindow();
    }
}

void WindowTargeting::PullWindowToTop() {
    if (HWND window = PickAnsweringWindow()) {
        // By way of the topmost band, since HWND_TOP is refused to a program that is not in the foreground.
        SetWindowPos(window, HWND_TOPMOST, {.show = true});
        SetWindowPos(window, HWND_NOTOPMOST, {.show = true});
        SetForegroundWindow(window);
        PickTargetWindow();
    }
}

std::optional<WindowActions::MovableWindow> WindowTargeting::MovableTarget() {
    if (!IsWindow(MoveTarget)) {
        MoveTarget = PickTargetWindow();
    }
    RECT bounds{};
    if (!MoveTarget || IsZoomed(MoveTarget) || IsIconic(MoveTarget) || !GetWindowRect(MoveTarget, &bounds)) {
        return std::nullopt;
    }
    return MovableWindow{bounds, HasSizingBorder(MoveTarget)};
}

void WindowTargeting::PlaceTarget(const RECT& bounds) {
    RECT current{};
    if (!Answers(MoveTarget) || !GetWindowRect(MoveTarget, &current)) {
        return;
    }
    // On a scaled screen we see rounded coordinates, so what is to stay must not be written back.
    const bool samePlace = bounds.left == current.left && bounds.top == current.top;
    const bool sameSize = platform::Width(bounds) == platform::Width(current) &&
                          platform::Height(bounds) == platform::Height(current);
    ::SetWindowPos(
        MoveTarget, nullptr, bounds.left, bounds.top, platform::Width(bounds), platform::Height(bounds),
        SWP_NOZORDER | SWP_NOACTIVATE | (samePlace ? SWP_NOMOVE : 0U) | (sameSize ? SWP_NOSIZE : 0U));
}

RECT WindowTargeting::VirtualScreen() const {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace pexaro
