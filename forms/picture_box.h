// A frame that shows a picture, and can have a tooltip.
#pragma once

#include <string>

#include "forms/frame.h"

namespace forms {

class PictureBox : public Frame {
public:
    struct Design {
        Box box{};
        Color backColor = kDarkGray;
        int icon = 0;  // the resource that is its picture at each load
        std::string_view toolTip{};
        bool visible = true;
        bool button = false;  // has a sunken edge, takes the focus, and is clicked by Space and Enter
    };

    PictureBox(Container& parent, const Design& design);

    using Container::CurrentPicture;
    using Container::KeepImageAsPicture;
    using Container::SetPicture;

    void SetVisible(bool visible) { SetShown(visible); }
    void SetToolTipText(std::string_view text);

private:
    void Create() override;
    void Destroy() override;
    LRESULT OnMessage(const Message& message) override;
    void PaintForeground(HDC dc) const override;

    void CreateToolTip();

    Design design_;
    std::wstring toolTipText_;
    platform::UniqueWindow toolTip_;
};

}  // namespace forms
