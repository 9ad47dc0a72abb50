// A borderless child window that groups controls on a coloured background.
#pragma once

#include "forms/container.h"

namespace forms {

class Frame : public Container, public Control {
public:
    Frame(Container& parent, const Box& box, Color backColor = kBlack);

    const Box& Place() const { return box_; }

protected:
    // The styles of the window, beyond those of a child.
    struct Styles {
        DWORD style = WS_VISIBLE | WS_CLIPCHILDREN;
        DWORD extendedStyle = WS_EX_CONTROLPARENT;
    };

    Frame(Container& parent, const Box& box, Color backColor, Styles styles);

    void Create() override;
    void Destroy() override;

private:
    Box box_;
    Color designColor_;
    Styles styles_;
};

}  // namespace forms
