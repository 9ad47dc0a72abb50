/*
 * Wraps the system's button class as controls: the constructors choose the style bits, and
 * BN_CLICKED notifications from the parent become Click events. The push button also turns Enter
 * into a click, and the option button raises Click for a selection made by code. The group box is
 * a frame whose caption and border are a child window of their own.
 */
#include "forms/buttons.h"

#include "platform/window_info.h"

namespace forms {
namespace {

constexpr DWORD kTabStop = WS_VISIBLE | WS_TABSTOP;

}  // namespace

CommandButton::CommandButton(Container& parent, const Box& box, std::string_view caption, bool isDefault)
    : NativeControl(parent, {WC_BUTTONA, box, caption, kTabStop | (isDefault ? BS_DEFPUSHBUTTON : 0UL)}) {}

void CommandButton::OnCommand(WORD code) {
    if (code == BN_CLICKED) {
        Click();
    }
}

LRESULT CommandButton::OnMessage(const Message& message) {
    // Claims the key for this button; otherwise dialog handling could take Enter before it arrives
    // here as WM_KEYDOWN.
    if (AsksAboutEnter(message)) {
        return DLGC_WANTMESSAGE;
    }
    if (message.id == WM_KEYDOWN && message.wParam == VK_RETURN) {
        Click();
        return 0;
    }
    return NativeControl::OnMessage(message);
}

OptionButton::OptionButton(Container& parent, const Box& box, std::string_view caption, bool first)
    : NativeControl(parent,
                    {WC_BUTTONA, box, caption, WS_VISIBLE | BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0UL)}),
      first_(first) {}

void OptionButton::Create() {
    NativeControl::Create();
    // Selecting an option also makes it the tab stop of its group.
    Send(BM_SETCHECK, first_ ? BST_CHECKED : BST_UNCHECKED);
}

void OptionButton::SetValue(bool selected) {
    const bool wasSelected = Send(BM_GETCHECK) == BST_CHECKED;
    Send(BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED);
    // BM_SETCHECK sends no BN_CLICKED, so the event is raised here. Selecting the same option
    // again, or calling this without a window, raises nothing.
    if (hWnd() && selected && !wasSelected) {
        Click();
    }
}

void OptionButton::OnCommand(WORD code) {
    if (code == BN_CLICKED) {
        Click();
    }
}

// A group box leaves its inside unpainted, so the frame must paint beneath its children.
GroupBox::GroupBox(Container& parent, const Box& box, std::string_view caption)
    : Frame(parent, box, SystemColor(COLOR_BTNFACE), {.style = WS_VISIBLE}),
      outline_(*this, {.width = box.width, .height = box.height}, caption) {}

GroupBox::Outline::Outline(Container& parent, const Box& box, std::string_view caption)
    : NativeControl(parent, {WC_BUTTONA, box, caption, WS_VISIBLE | WS_GROUP | BS_GROUPBOX}) {}

void GroupBox::Create() {
    Frame::Create();
    // The outline is built before the controls it surrounds and would lie in front of them, so it
    // is sent to the back.
    platform::SetZOrder(outline_.hWnd(), HWND_BOTTOM);
}

}  // namespace forms
