#include "forms/list_box.h"

#include "platform/text.h"

namespace forms {

ListBox::ListBox(Container& parent, const Box& box, const Font& font, Color backColor)
    : NativeControl(parent, {.windowClass = WC_LISTBOXA,
                             .box = box,
                             .style = WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                             .font = font,
                             .colors = Colors{backColor, kWhite}}) {}

void ListBox::AddItem(std::string_view text) {
    Send(LB_ADDSTRING, 0, platform::Widen(text).c_str());
}

std::optional<size_t> ListBox::SelectedIndex() const {
    const LRESULT index = hWnd() ? Send(LB_GETCURSEL) : LB_ERR;
    return index < 0 ? std::nullopt : std::optional(static_cast<size_t>(index));
}

}  // namespace forms
