#include "forms/frame.h"

namespace forms {

Frame::Frame(Container& parent, const Box& box, Color backColor) : Frame(parent, box, backColor, Styles{}) {}

Frame::Frame(Container& parent, const Box& box, Color backColor, Styles styles)
    : Control(parent), box_(box), designColor_(backColor), styles_(styles) {}

void Frame::Create() {
    CreateOwnWindow({.windowClass = "TolvaneFrame",
                     .style = WS_CHILD | WS_CLIPSIBLINGS | styles_.style,
                     .extendedStyle = styles_.extendedStyle,
                     .bounds = ToPixels(box_),
                     .parent = Parent().hWnd()});
    CreateContents(designColor_);
}

void Frame::Destroy() {
    DestroyContents();
    ReleaseWindow();
}

}  // namespace forms
