// Text or a coloured bar without a window: its container paints it and routes its mouse events. Of two labels
// the later lies in front.
#pragma once

#include <optional>
#include <string>

#include "forms/container.h"
#include "forms/font.h"

namespace forms {

class Label : public Control, public MouseEvents {
public:
    enum class Alignment : UINT { Left = DT_LEFT, Center = DT_CENTER, Right = DT_RIGHT };

    struct Design {
        Box box{};
        std::string_view caption{};
        Font font{};
        Color foreColor = kWhite;
        std::optional<Color> backColor{};  // transparent without one
        Alignment alignment = Alignment::Left;
        bool autoSize = false;  // takes the size of its text; a right-aligned label then keeps its right edge
    };

    Label(Container& parent, const Design& design);
    ~Label() override;

    void SetCaption(std::string_view caption);

    const Box& Place() const { return box_; }

    // A negative width or height is refused, and the label keeps the one it has.
    void SetTop(Twips top);
    void SetWidth(Twips width);
    void SetHeight(Twips height);

private:
    friend Container;

    void Create() override;
    void Destroy() override {}

    RECT Area() const { return ToPixels(box_); }
    void Paint(HDC dc) const;
    void Invalidate() const;
    void SetPlace(const Box& box);
    Box SizedToText() const;

    Design design_;
    Box box_;
    std::wstring caption_;
};

}  // namespace forms
