/*
 * Paints a window in layers, routes the mouse to a label or to the window itself, and offers
 * notifications to the child controls. Drawings are kept in an image that is made on first use and
 * dropped when the colour or picture changes. A button press fixes the mouse target until the last
 * button is up or the capture is lost. Controls join the list of their parent when constructed,
 * and each load and unload walks that list.
 */
#include "forms/container.h"

#include <windowsx.h>

#include <utility>

#include "forms/label.h"
#include "platform/window_info.h"

namespace forms {
namespace {

// Pairs BeginPaint with EndPaint on every way out. BeginPaint also validates the update region;
// without it the system would keep sending WM_PAINT.
class PaintScope : platform::Immovable {
public:
    explicit PaintScope(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
    ~PaintScope() { EndPaint(window_, &paint_); }

    HDC Dc() const { return paint_.hdc; }
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

RECT ClientArea(const Window& window) {
    const SIZE size = window.ClientSize();
    return {0, 0, size.cx, size.cy};
}

MouseButton ButtonOf(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            return MouseButton::Left;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            return MouseButton::Right;
        default:
            return MouseButton::Middle;
    }
}

}  // namespace

Control::Control(Container& parent) : parent_(parent) {
    // Only the address is noted. The derived part is not constructed yet, so Create has to wait
    // for CreateContents.
    parent_.controls_.push_back(this);
}

Control::~Control() {
    std::erase(parent_.controls_, this);
}

void Container::CreateContents(Color backColor, platform::Picture picture) {
    if (!hWnd()) {
        return;
    }
    backColor_ = backColor;
    picture_ = std::move(picture);
    for (Control* control : controls_) {
        control->Create();
    }
}

void Container::DestroyContents() {
    // Goes first, so that a capture lost while the windows are destroyed finds no target and
    // raises no MouseUp.
    pressed_.reset();
    for (Control* control : controls_) {
        control->Destroy();
    }
    picture_ = {};
    image_.reset();
}

void Container::SetBackColor(Color color) {
    if (IsValidColor(color) && color != backColor_) {
        backColor_ = color;
        image_.reset();
        Invalidate();
    }
}

void Container::SetPicture(platform::Picture picture) {
    if (hWnd() && picture != picture_) {
        picture_ = std::move(picture);
        image_.reset();
        Invalidate();
    }
}

// Makes the drawing part of the background, so a later Cls returns to it instead of clearing it.
// The window looks the same afterwards and needs no repaint.
void Container::KeepImageAsPicture() {
    if (image_) {
        picture_ = platform::Picture(std::move(*image_));
        image_.reset();
    }
}

void Container::Cls() {
    if (image_) {
        image_.reset();
        Invalidate();
    }
}

void Container::Invalidate(const RECT* area) const {
    // For a null window the system would repaint the whole desktop.
    if (hWnd()) {
        InvalidateRect(hWnd(), area, FALSE);
    }
}

platform::Canvas& Container::PersistentImage() {
    if (!image_) {
        // The image starts with the background in it, because Paint copies it opaquely over the
        // background.
        PaintBackground(image_.emplace(ClientSize()).Dc());
    }
    return *image_;
}

void Container::PaintBackground(HDC dc) const {
    const RECT client = ClientArea(*this);
    FillRect(dc, &client, BrushFor(dc, backColor_));
    picture_.Draw(dc, {}, picture_.Size());
}

void Container::Paint(HDC dc, const RECT& area) const {
    const SIZE size{platform::Width(area), platform::Height(area)};
    const platform::Canvas buffer(size);
    // The buffer is only as large as the area. With an area that starts at (100, 50), client point
    // (100, 50) lands on its first pixel, so every layer can draw in client coordinates.
    SetWindowOrgEx(buffer.Dc(), area.left, area.top, nullptr);
    PaintBackground(buffer.Dc());
    if (image_) {
        BitBlt(buffer.Dc(), 0, 0, image_->Size().cx, image_->Size().cy, image_->Dc(), 0, 0, SRCCOPY);
    }
    for (const Label* label : labels_) {
        label->Paint(buffer.Dc());
    }
    PaintForeground(buffer.Dc());
    BitBlt(dc, area.left, area.top, size.cx, size.cy, buffer.Dc(), area.left, area.top, SRCCOPY);
}

Container::MouseTarget Container::TargetAt(POINT point) {
    MouseTarget target{this, ClientArea(*this)};
    // The last hit wins. Labels are painted in this same order, so that is the one seen on top.
    for (Label* label : labels_) {
        if (const RECT area = label->Area(); PtInRect(&area, point)) {
            target = {label, area};
        }
    }
    return target;
}

// Positions are relative to the target: a pointer at x 30 over a label that starts at 10 gives 20
// pixels, in twips. They turn negative when a drag leaves the target to the left or above.
Mouse Container::MouseAt(const MouseTarget& target, MouseButton button) const {
    return {button, ToTwips(pointer_.x - target.area.left), ToTwips(pointer_.y - target.area.top)};
}

void Container::OnButtonDown(MouseButton button) {
    // A second button pressed during a drag keeps the first target. The capture brings in the
    // moves and the release from outside the window.
    if (!pressed_) {
        SetCapture(hWnd());
        pressed_ = TargetAt(pointer_);
    }
    // A copy, because the handler may unload the form and thereby empty `pressed_`.
    const MouseTarget target = *pressed_;
    target.events->MouseDown(MouseAt(target, button));
}

void Container::OnButtonUp(MouseButton button, bool othersHeld) {
    if (!pressed_) {
        return;
    }
    const MouseTarget target = *pressed_;
    const bool clicked = button == MouseButton::Left && PtInRect(&target.area, pointer_);
    if (!othersHeld) {
        // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED at once; OnCaptureLost
        // would otherwise raise a second MouseUp.
        pressed_.reset();
        ReleaseCapture();
    }
    HWND window = hWnd();
    target.events->MouseUp(MouseAt(target, button));
    // The MouseUp handler may have unloaded the form, or loaded it again with another window; the
    // click then belongs to a window that is gone.
    if (clicked && hWnd() == window) {
        target.events->Click();
    }
}

void Container::OnCaptureLost() {
    // Empties `pressed_` before the handler runs, so a press ends only once even if the handler
    // causes another capture change.
    if (const auto target = std::exchange(pressed_, std::nullopt)) {
        target->events->MouseUp(MouseAt(*target, MouseButton::None));
    }
}

void Container::OnMouseMessage(const Message& message) {
    pointer_ = {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    if (message.id == WM_MOUSEMOVE) {
        const MouseTarget target = pressed_ ? *pressed_ : TargetAt(pointer_);
        target.events->MouseMove(MouseAt(target, MouseButton::None));
    } else if (message.id == WM_LBUTTONDOWN || message.id == WM_RBUTTONDOWN || message.id == WM_MBUTTONDOWN) {
        OnButtonDown(ButtonOf(message.id));
    } else {
        // For a release, wParam holds the buttons that are still down, so any of these bits means
        // that the drag goes on.
        OnButtonUp(ButtonOf(message.id), message.wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON));
    }
}

LRESULT Container::OnMessage(const Message& message) {
    switch (message.id) {
        case WM_ERASEBKGND:
            // Claims that the background is erased. Paint covers the whole area from its buffer,
            // and erasing first would flicker.
            return TRUE;
        case WM_PAINT: {
            const PaintScope paint(message.window);
            Paint(paint.Dc(), paint.Area());
            return 0;
        }
        case WM_PRINTCLIENT:
            Paint(reinterpret_cast<HDC>(message.wParam), ClientArea(*this));
            return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            OnMouseMessage(message);
            return 0;
        case WM_CAPTURECHANGED:
            OnCaptureLost();
            return 0;
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_TIMER:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            // The first control that answers ends the search; a message that none of them claims
            // goes on to the base class.
            for (Control* control : controls_) {
                if (const std::optional<LRESULT> answer = control->OnParentMessage(message)) {
                    return *answer;
                }
            }
            break;
        default:
            break;
    }
    return Window::OnMessage(message);
}

}  // namespace forms
