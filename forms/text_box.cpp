/*
 * Puts a text box on the system's edit control, in one of two looks. The text is kept in that
 * control alone: Text asks for it, SetText sends it, and the control's change notification comes
 * back through OnCommand as Change.
 */
#include "forms/text_box.h"

#include "platform/text.h"
#include "platform/window_info.h"

namespace forms {
namespace {

// Without ES_AUTOHSCROLL no more could be typed once the text fills the width.
constexpr DWORD kStyle = WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;

}  // namespace

TextBox::TextBox(Container& parent, const Box& box)
    : NativeControl(
          parent, {.windowClass = WC_EDITA, .box = box, .style = kStyle, .extendedStyle = WS_EX_CLIENTEDGE}) {}

TextBox::TextBox(Container& parent, const Box& box, const Font& font, Color backColor)
    : NativeControl(parent, {.windowClass = WC_EDITA,
                             .box = box,
                             .style = kStyle | ES_CENTER,
                             .font = font,
                             .colors = Colors{backColor, kWhite}}) {}

std::string TextBox::Text() const {
    return platform::GetWindowCaption(hWnd());
}

void TextBox::SetText(std::string_view text) {
    const std::wstring wide = platform::Widen(text);
    Send(WM_SETTEXT, 0, wide.c_str());
    // Equal ends select nothing and only place the caret: for "abc" both are 3. They count
    // characters of the wide string, not bytes of `text`.
    Send(EM_SETSEL, wide.size(), static_cast<LPARAM>(wide.size()));
}

void TextBox::SelectAll() {
    // An end of -1 means the end of the text, whatever its length.
    Send(EM_SETSEL, 0, -1);
}

void TextBox::OnCommand(WORD code) {
    if (code == EN_CHANGE) {
        Change();
    }
}

}  // namespace forms
