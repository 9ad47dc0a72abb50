#include "shell/taskbar/painters.h"

#include <array>

#include "platform/text.h"
#include "shell/taskbar/appearance.h"
#include "shell/taskbar/placement.h"

namespace tolvane {
namespace {

bool SetGradientVertex(TRIVERTEX& vertex, int x, int y, forms::Color color) {
    const auto channel = [color](int shift) { return static_cast<COLOR16>(((color >> shift) & 0xFF) << 8); };
    vertex = {x, y, channel(0), channel(8), channel(16), 0};
    return forms::IsValidColor(color);
}

bool PaintGradient(forms::Color base, forms::Color shade, forms::Container& target,
                   std::string_view orientationKey) {
    const SIZE size = target.ClientSize();
    std::array<TRIVERTEX, 2> vertices{};
    if (!SetGradientVertex(vertices[0], 0, 0, base) ||
        !SetGradientVertex(vertices[1], size.cx, size.cy, shade)) {
        return false;
    }
    const bool horizontal = platform::EqualsIgnoringCase(kColorSettings.Read(orientationKey), kHorizontal);
    target.Cls();
    target.Draw([&](HDC dc) {
        GRADIENT_RECT corners{0, 1};
        GradientFill(dc, vertices.data(), 2, &corners, 1,
                     horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
    });
    return true;
}

}  // namespace

bool PaintFormGradient(forms::Color base, forms::Color shade, forms::Form& form) {
    return PaintGradient(base, shade, form, kFormOrientation);
}

bool PaintButtonGradient(forms::Color base, forms::Color shade, forms::PictureBox& box) {
    return PaintGradient(base, shade, box, kButtonOrientation);
}

bool PaintFormGradient(forms::Form& form) {
    return PaintFormGradient(CurrentAppearance().FormBaseColor, CurrentAppearance().FormShadeColor, form);
}

void PaintButtonImage(forms::PictureBox& box, const platform::Picture& picture) {
    const SIZE source = box.CurrentPicture().Size();
    const SIZE inner = box.ClientSize();
    box.Draw([&](HDC dc) {
        if (source.cx > 0 && source.cy > 0) {
            picture.Draw(dc, {},
                         {MulDiv(picture.Size().cx, inner.cx, source.cx),
                          MulDiv(picture.Size().cy, inner.cy, source.cy)});
        }
    });
    box.KeepImageAsPicture();
}

void RoundFormCorners(forms::Window& window) {
    window.RoundCorners(20);
}

void RoundButtonCorners(forms::PictureBox& box) {
    const SIZE size = SizeInTaskbarUnits(box.Place());
    box.ClipToRoundedRectangle({0, 0, size.cx, size.cy}, 2);
}

void RoundSmallBox(forms::PictureBox& box) {
    box.ClipToRoundedRectangle({0, 0, 16, 16}, 4);
}

void RoundIconBox(forms::PictureBox& box) {
    box.ClipToRoundedRectangle({0, 0, 32, 32}, 2);
}

}  // namespace tolvane
