#include "gamepad/windows/draw_circle.h"

#include <cmath>

namespace pexaro {
namespace {

int Pixel(double coordinate) {
    return platform::Round<std::int16_t>(coordinate).value_or(0);
}

}  // namespace

void DrawCircle(forms::Container& box, const Circle& circle) {
    const double across = circle.Aspect > 1 ? circle.Radius / circle.Aspect : circle.Radius;
    const double down = across * circle.Aspect;
    // An end of the arc is given as a point on the ray through it; a far one gives the angle more exactly.
    const auto ray = [&](double angle) {
        constexpr double kReach = 8;
        return POINT{Pixel(circle.x + kReach * across * std::cos(angle)),
                     Pixel(circle.y - kReach * down * std::sin(angle))};
    };
    const POINT start = ray(circle.StartArc.value_or(0));
    const POINT end = ray(circle.EndArc.value_or(0));

    box.Cls();
    box.Draw([&](HDC dc) {
        const platform::Selection pen = platform::Select(dc, GetStockObject(WHITE_PEN));
        // An arc that ends where it starts is the whole ellipse.
        Arc(dc, Pixel(circle.x) - Pixel(across), Pixel(circle.y) - Pixel(down),
            Pixel(circle.x) + Pixel(across) + 1, Pixel(circle.y) + Pixel(down) + 1, start.x, start.y, end.x,
            end.y);
    });
}

}  // namespace pexaro
