#include "forms/label.h"

#include <utility>

#include "platform/text.h"

namespace forms {

Label::Label(Container& parent, const Design& design) : Control(parent), design_(design), box_(design.box) {
    parent.labels_.push_back(this);
}

Label::~Label() {
    std::erase(Parent().labels_, this);
}

void Label::Create() {
    caption_ = platform::Widen(design_.caption);
    box_ = design_.box;
    if (design_.autoSize) {
        box_ = SizedToText();
    }
}

void Label::SetCaption(std::string_view caption) {
    std::wstring text = platform::Widen(caption);
    if (text == caption_) {
        return;
    }
    caption_ = std::move(text);
    Invalidate();
    if (design_.autoSize) {
        Box sized = SizedToText();
        if (design_.alignment == Alignment::Right) {
            sized.left = box_.left + box_.width - sized.width;
        }
        SetPlace(sized);
    }
}

void Label::SetTop(Twips top) {
    SetPlace({box_.left, top, box_.width, box_.height});
}

void Label::SetWidth(Twips width) {
    SetPlace({box_.left, box_.top, width, box_.height});
}

void Label::SetHeight(Twips height) {
    SetPlace({box_.left, box_.top, box_.width, height});
}

void Label::SetPlace(const Box& box) {
    if (box != box_ && box.width.value >= 0 && box.height.value >= 0) {
        Invalidate();
        box_ = box;
        Invalidate();
    }
}

Box Label::SizedToText() const {
    const platform::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    const platform::Selection font = platform::Select(dc.get(), design_.font.Handle());
    RECT text{};
    DrawTextW(dc.get(), caption_.c_str(), -1, &text, DT_CALCRECT | DT_NOPREFIX);
    return {box_.left, box_.top, ToTwips(text.right), ToTwips(text.bottom)};
}

void Label::Invalidate() const {
    const RECT area = Area();
    Parent().Invalidate(&area);
}

void Label::Paint(HDC dc) const {
    RECT area = Area();
    if (design_.backColor) {
        FillRect(dc, &area, BrushFor(dc, *design_.backColor));
    }
    const platform::Selection font = platform::Select(dc, design_.font.Handle());
    const COLORREF formerColor = SetTextColor(dc, ToColorRef(design_.foreColor));
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, caption_.c_str(), -1, &area, DT_NOPREFIX | static_cast<UINT>(design_.alignment));
    SetTextColor(dc, formerColor);
}

}  // namespace forms
