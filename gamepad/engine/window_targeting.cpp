#include "gamepad/engine/window_targeting.h"

#include "forms/form.h"
#include "gamepad/engine/receipt.h"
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

bool IsDesktopPart(HWND window) {
    return IsOtherShellWindow(window) || window == GetDesktopWindow() || window == ShellDesktop() ||
           window == ShellTaskbar() ||
           window == FindTopLevelWindow(forms::FormWindowClass, shared::kTaskbarCaption) ||
           window == FindTopLevelWindow(forms::FormWindowClass, shared::kWallpaperCaption) ||
           window == FindTopLevelWindow(forms::FormWindowClass, shared::kStartMenuCaption);
}

// The frames of all packaged apps belong to one host, which must not be ended in an app's place. 0 when the
// real owner is not known.
DWORD OwningProcessId(HWND window) {
    const bool appFrame = platform::GetWindowClassName(window) == "ApplicationFrameWindow";
    return platform::WindowProcessId(
        appFrame ? FindWindowExW(window, nullptr, L"Windows.UI.Core.CoreWindow", nullptr) : window);
}

void SendCloseToWindow(HWND window) {
    SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, kPatienceMilliseconds, nullptr);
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
                          SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER | SWP_ASYNCWINDOWPOS |
                              (options.show ? SWP_SHOWWINDOW : 0U) | (options.Activate ? 0U : SWP_NOACTIVATE));
}

HWND HungWindowBehind(HWND ghost) {
    auto* const hungWindowOf =
        platform::FindExport<HWND WINAPI(HWND)>(GetModuleHandleW(L"user32.dll"), "HungWindowFromGhostWindow");
    return hungWindowOf ? hungWindowOf(ghost) : nullptr;
}

HWND WindowTargeting::RealWindow(HWND window) const {
    return platform::GetWindowClassName(window) == "Ghost" ? hungWindowBehind_(window) : window;
}

bool WindowTargeting::IsProtected(HWND window) const {
    HWND real = RealWindow(window);
    return !IsWindow(window) || (real && IsDesktopPart(real));
}

HWND WindowTargeting::PickTargetWindow() {
    HWND window = TopLevelWindowAtPointer();
    if (IsProtected(window)) {
        return nullptr;
    }
    pickAgain_ = pickAgain_ && AwaitsReceipt(window);
    return MoveTarget = window;
}

// What is under the pointer afterwards cannot be seen before the target has done what it was asked.
void WindowTargeting::PickAgainWhenDone() {
    AskForReceipt(MoveTarget);
    pickAgain_ = true;
}

void WindowTargeting::FinishPendingPick() {
    if (pickAgain_ && !AwaitsReceipt(MoveTarget)) {
        pickAgain_ = false;
        PickTargetWindow();
    }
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
    const DWORD processId = OwningProcessId(RealWindow(CloseTarget));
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
    if (HWND window = PickTargetWindow(); window && HasMinimizeBox(window)) {
        ShowWindowAsync(window, SW_SHOWMINIMIZED);
        PickAgainWhenDone();
    }
}

void WindowTargeting::ToggleMaximizeWindow() {
    HWND window = PickTargetWindow();
    if (!window) {
        return;
    }
    if (IsZoomed(window) || IsIconic(window)) {
        ShowWindowAsync(window, SW_RESTORE);
    } else if (window != settingsWindow_.hWnd() && HasMaximizeBox(window)) {
        ShowWindowAsync(window, SW_SHOWMAXIMIZED);
    }
    PickAgainWhenDone();
}

void WindowTargeting::PushWindowToBottom() {
    if (HWND window = PickTargetWindow()) {
        SetWindowPos(window, HWND_NOTOPMOST, {.show = true});
        SetWindowPos(window, HWND_BOTTOM);
        PickAgainWhenDone();
    }
}

void WindowTargeting::PullWindowToTop() {
    if (HWND window = PickTargetWindow()) {
        // By way of the topmost band, since HWND_TOP is refused to a program that is not in the foreground.
        SetWindowPos(window, HWND_TOPMOST, {.show = true});
        SetWindowPos(window, HWND_NOTOPMOST, {.show = true});
        SetForegroundWindow(window);
        PickAgainWhenDone();
    }
}

std::optional<WindowActions::MovableWindow> WindowTargeting::MovableTarget() {
    if (pickAgain_) {
        return std::nullopt;
    }
    if (!IsWindowVisible(MoveTarget)) {
        MoveTarget = PickTargetWindow();
    }
    RECT bounds{};
    if (!MoveTarget || IsZoomed(MoveTarget) || IsIconic(MoveTarget) || !GetWindowRect(MoveTarget, &bounds)) {
        return std::nullopt;
    }
    // One step at a time, or they would pile up before a busy window.
    if (EqualRect(&bounds, &placedFrom_) && AwaitsReceipt(MoveTarget)) {
        return std::nullopt;
    }
    return MovableWindow{bounds, HasSizingBorder(MoveTarget)};
}

void WindowTargeting::PlaceTarget(const RECT& bounds) {
    RECT current{};
    if (!GetWindowRect(MoveTarget, &current) || EqualRect(&bounds, &current)) {
        return;
    }
    // On a scaled screen we see rounded coordinates, so what is to stay must not be written back.
    const bool samePlace = bounds.left == current.left && bounds.top == current.top;
    const bool sameSize = platform::Width(bounds) == platform::Width(current) &&
                          platform::Height(bounds) == platform::Height(current);
    ::SetWindowPos(MoveTarget, nullptr, bounds.left, bounds.top, platform::Width(bounds),
                   platform::Height(bounds),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS | (samePlace ? SWP_NOMOVE : 0U) |
                       (sameSize ? SWP_NOSIZE : 0U));
    placedFrom_ = current;
    AskForReceipt(MoveTarget);
}

RECT WindowTargeting::VirtualScreen() const {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace pexaro
