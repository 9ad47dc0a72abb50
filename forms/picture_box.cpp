/*
 * Adds to a frame a picture from an icon resource, a tooltip made on demand and, if the design
 * asks for it, the behaviour of a button. Create takes the tip text from the design at each load,
 * replacing one that was set before. OnMessage shows mouse messages to the tooltip, then handles
 * the button's keys, and passes on to Frame what it has not answered.
 */
#include "forms/picture_box.h"

#include <commctrl.h>

#include "forms/native_control.h"
#include "platform/text.h"

namespace forms {

PictureBox::PictureBox(Container& parent, const Design& design)
    : Frame(parent, design.box, design.backColor,
            {.style = (design.visible ? WS_VISIBLE : 0UL) | (design.button ? WS_TABSTOP | WS_GROUP : 0UL),
             .extendedStyle = design.button ? WS_EX_CLIENTEDGE : 0UL}),
      design_(design) {}

void PictureBox::Create() {
    Frame::Create();
    if (design_.icon != 0) {
        SetPicture(platform::Picture::FromIconResource(design_.icon));
    }
    SetToolTipText(design_.toolTip);
}

void PictureBox::Destroy() {
    // Goes first because the frame's window owns it: the system destroys owned windows with their
    // owner, which would leave a stale handle here.
    toolTip_.reset();
    Frame::Destroy();
}

void PictureBox::SetToolTipText(std::string_view text) {
    toolTipText_ = platform::Widen(text);
    // The old tooltip window still has the old text. The next mouse message makes a new one, or
    // none if the text is empty.
    toolTip_.reset();
}

// Done when the pointer first comes by: most boxes are never pointed at.
void PictureBox::CreateToolTip() {
    InitializeControlLibrary(ICC_BAR_CLASSES);
    // Without TTS_ALWAYSTIP no tip appears for a window that is not active.
    toolTip_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, hWnd(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // With this flag uId is a window handle, and the whole window is the tool.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = hWnd();
    tool.uId = reinterpret_cast<UINT_PTR>(hWnd());
    tool.lpszText = toolTipText_.data();
    SendMessageW(toolTip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void PictureBox::PaintForeground(HDC dc) const {
    if (design_.button && GetFocus() == hWnd()) {
        const SIZE size = ClientSize();
        // Two pixels in from each edge: a client area of 40 by 30 gets a mark from (2, 2) to (38,
        // 28).
        const RECT mark{2, 2, size.cx - 2, size.cy - 2};
        DrawFocusRect(dc, &mark);
    }
}

LRESULT PictureBox::OnMessage(const Message& message) {
    if (message.id >= WM_MOUSEFIRST && message.id <= WM_MOUSELAST && !toolTipText_.empty()) {
        if (!toolTip_) {
            CreateToolTip();
        }
        // The tool was added without TTF_SUBCLASS, so the tooltip learns of the pointer only from
        // these relayed messages.
        MSG relayed{message.window, message.id, message.wParam, message.lParam, 0, {}};
        SendMessageW(toolTip_.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    if (design_.button) {
        if (AsksAboutEnter(message)) {
            return DLGC_WANTMESSAGE;
        }
        if (message.id == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_SPACE)) {
            Click();
            return 0;
        }
        // PaintForeground draws the mark according to the focus, so gaining and losing it both
        // need a repaint.
        if (message.id == WM_SETFOCUS || message.id == WM_KILLFOCUS) {
            Invalidate();
        }
    }
    return Frame::OnMessage(message);
}

}  // namespace forms
