/*
 * Wraps a window of a system class as a control: Create makes it from the stored design, Send
 * talks to it, and Destroy lets it go. The system sends a control's notifications and colour
 * questions to the parent window, so OnParentMessage picks out those about this control and
 * answers nullopt to the rest.
 */
#include "forms/native_control.h"

namespace forms {

void InitializeControlLibrary(DWORD classes) {
    const INITCOMMONCONTROLSEX request{sizeof(INITCOMMONCONTROLSEX), classes};
    InitCommonControlsEx(&request);
}

bool AsksAboutEnter(const Message& message) {
    return message.id == WM_GETDLGCODE && message.wParam == VK_RETURN;
}

void NativeControl::Create() {
    InitializeControlLibrary(ICC_STANDARD_CLASSES);
    if (design_.colors) {
        background_.reset(CreateSolidBrush(ToColorRef(design_.colors->back)));
    }
    CreateSystemWindow({design_.windowClass, design_.text, WS_CHILD | WS_CLIPSIBLINGS | design_.style,
                        design_.extendedStyle, ToPixels(design_.box), Parent().hWnd()});
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(design_.font.Handle()));
}

void NativeControl::Destroy() {
    ReleaseWindow();
    background_.reset();
}

LRESULT NativeControl::Send(UINT id, WPARAM wParam, LPARAM lParam) const {
    return hWnd() ? SendMessageW(hWnd(), id, wParam, lParam) : 0;
}

LRESULT NativeControl::Send(UINT id, WPARAM wParam, const void* data) const {
    return Send(id, wParam, reinterpret_cast<LPARAM>(data));
}

std::optional<LRESULT> NativeControl::OnParentMessage(const Message& message) {
    // lParam is 0 for a command from a menu or an accelerator, which names no control.
    if (!hWnd() || message.lParam == 0) {
        return std::nullopt;
    }
    if (message.id == WM_NOTIFY) {
        // Here lParam points to a header instead of being a window handle, so this has to come
        // before the comparison below.
        auto& header = *reinterpret_cast<NMHDR*>(message.lParam);
        return header.hwndFrom == hWnd() ? std::optional(OnNotify(header)) : std::nullopt;
    }
    if (reinterpret_cast<HWND>(message.lParam) != hWnd()) {
        return std::nullopt;
    }
    if (message.id == WM_COMMAND) {
        OnCommand(HIWORD(message.wParam));
        return 0;
    }
    // SetBkColor covers only what lies behind the characters; the returned brush fills the rest,
    // so both use the same back colour.
    if (design_.colors && (message.id == WM_CTLCOLOREDIT || message.id == WM_CTLCOLORLISTBOX)) {
        const auto dc = reinterpret_cast<HDC>(message.wParam);
        SetBkColor(dc, ToColorRef(design_.colors->back));
        SetTextColor(dc, ToColorRef(design_.colors->text));
        return reinterpret_cast<LRESULT>(background_.get());
    }
    return std::nullopt;
}

}  // namespace forms
