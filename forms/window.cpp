/*
 * Ties an object to a window handle and routes the window's messages to the virtual OnMessage.
 * Windows of our own classes find their object through the user data, set at WM_NCCREATE; those of
 * system classes keep their procedure and are subclassed, with the object as the subclass's data.
 * handle_ is null before creation and again once the window is gone. systemCallDepth_ tells
 * ReleaseWindow whether a system control is still on the stack, in which case its window waits in
 * released_.
 */
#include "forms/window.h"

#include <commctrl.h>

#include <utility>

#include "platform/boundary.h"
#include "platform/text.h"
#include "platform/window_info.h"

namespace forms {

Window::~Window() {
    // Unlinks the object before DestroyWindow, which sends more messages: the derived part is
    // already gone, so none of them may reach OnMessage.
    if (system_) {
        RemoveWindowSubclass(handle_, SystemProcedure, 0);
    } else if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    }
    if (handle_) {
        DestroyWindow(handle_);
    }
}

bool Window::Visible() const {
    return platform::HasStyle(handle_, WS_VISIBLE);
}

RECT Window::Bounds() const {
    RECT bounds{};
    GetWindowRect(handle_, &bounds);
    return bounds;
}

SIZE Window::ClientSize() const {
    RECT client{};
    GetClientRect(handle_, &client);
    return {client.right, client.bottom};
}

void Window::MoveTo(POINT position) {
    SetWindowPos(handle_, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::ClipToRoundedRectangle(const RECT& rect, int corner) {
    platform::Owner<HRGN, DeleteObject> region(
        CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, corner, corner));
    // If this fails, or there is no window, `region` keeps the handle and deletes it.
    if (handle_ && SetWindowRgn(handle_, region.get(), TRUE)) {
        // The window owns the region now.
        std::ignore = region.release();
    }
}

void Window::RoundCorners(int corner, POINT inset) {
    const RECT bounds = Bounds();
    // The inset moves only the left and top edges: a window of 200 by 100 with an inset of (2, 2)
    // is clipped to (2, 2)-(200, 100).
    ClipToRoundedRectangle({inset.x, inset.y, platform::Width(bounds), platform::Height(bounds)}, corner);
}

void Window::CreateOwnWindow(const Creation& creation) {
    const std::wstring name = platform::Widen(creation.windowClass);
    WNDCLASSW windowClass{};
    HINSTANCE program = GetModuleHandleW(nullptr);
    // The first window of a class registers it, and later ones find it here.
    if (!GetClassInfoW(program, name.c_str(), &windowClass)) {
        // Without CS_DBLCLKS a quick second click is a second button-down.
        windowClass.lpfnWndProc = OwnProcedure;
        windowClass.hInstance = program;
        windowClass.hIcon = LoadIconW(program, MAKEINTRESOURCEW(1));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name.c_str();
        RegisterClassW(&windowClass);
    }
    CreateHandle(creation);
}

void Window::CreateSystemWindow(const Creation& creation) {
    // If the subclass cannot be installed, `window` destroys the new window on return and handle_
    // stays null.
    platform::UniqueWindow window(CreateHandle(creation));
    if (window && SetWindowSubclass(window.get(), SystemProcedure, 0, reinterpret_cast<DWORD_PTR>(this))) {
        system_ = true;
        handle_ = window.release();
    }
}

HWND Window::CreateHandle(const Creation& creation) {
    const RECT& bounds = creation.bounds;
    return CreateWindowExW(creation.extendedStyle, platform::Widen(creation.windowClass).c_str(),
                           platform::Widen(creation.text).c_str(), creation.style, bounds.left, bounds.top,
                           platform::Width(bounds), platform::Height(bounds), creation.parent, nullptr,
                           GetModuleHandleW(nullptr), this);
}

void Window::ReleaseWindow() {
    if (!handle_) {
        return;
    }
    // No message of a system control is being handled, so the window can go at once; its
    // WM_NCDESTROY clears handle_.
    if (systemCallDepth_ == 0) {
        DestroyWindow(handle_);
        return;
    }
    // handle_ is emptied first, so the calls below no longer reach OnMessage and a new window can
    // be created while this one waits. Under HWND_MESSAGE it is no longer a child of the form,
    // whose destruction would otherwise take it along.
    HWND window = released_.emplace_back(std::exchange(handle_, nullptr)).get();
    ShowWindow(window, SW_HIDE);
    SetParent(window, HWND_MESSAGE);
}

void Window::SetShown(bool shown) {
    if (shown != Visible()) {
        // SW_SHOWNA shows the window without activating it.
        ShowWindow(handle_, shown ? SW_SHOWNA : SW_HIDE);
    }
}

LRESULT Window::OnMessage(const Message& message) {
    // A subclassed window has to go on to the control's own procedure; DefWindowProcW would bypass
    // it.
    return (system_ ? DefSubclassProc : DefWindowProcW)(message.window, message.id, message.wParam,
                                                        message.lParam);
}

LRESULT CALLBACK Window::OwnProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    // Messages that come before this one find no object in the user data and get the default
    // handling.
    if (id == WM_NCCREATE) {
        auto* created = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && id != WM_NCDESTROY) {
        return platform::AtBoundary([&] { return self->OnMessage({window, id, wParam, lParam}); });
    }
    if (self) {
        // WM_NCDESTROY is the last message, so the link is cut in both directions and OnMessage
        // does not see it.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
    }
    return DefWindowProcW(window, id, wParam, lParam);
}

LRESULT CALLBACK Window::SystemProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR subclass,
                                         DWORD_PTR data) {
    auto& self = *reinterpret_cast<Window*>(data);
    if (id == WM_NCDESTROY) {
        // A subclass must be removed before its window is gone.
        RemoveWindowSubclass(window, SystemProcedure, subclass);
        // A window from released_ can end while the object already has a new one, whose handle
        // must stay.
        if (window == self.handle_) {
            self.handle_ = nullptr;
        }
    }
    // True for windows in released_ and after WM_NCDESTROY: the control handles these messages
    // alone.
    if (window != self.handle_) {
        return DefSubclassProc(window, id, wParam, lParam);
    }

    // Calls nest when a handler causes further messages. If the window is released at depth 2, the
    // inner return leaves 1 and keeps it, and the outer one reaches 0 and destroys it. The object
    // must outlive the call, since its members are used after OnMessage.
    ++self.systemCallDepth_;
    const LRESULT result = platform::AtBoundary([&] { return self.OnMessage({window, id, wParam, lParam}); });
    if (--self.systemCallDepth_ == 0) {
        self.released_.clear();
    }
    return result;
}

}  // namespace forms
