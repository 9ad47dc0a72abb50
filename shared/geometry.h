// Points, sizes and rectangles in pixels. They only hold values: no field is computed from another.
#pragma once

#include <windows.h>

#include <cstdint>

namespace shared {

struct Point {
    std::int32_t Y = 0;
    std::int32_t X = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    std::int32_t Height_ = 0;
    std::int32_t Width_ = 0;

    bool operator==(const Size&) const = default;
};

// The operations read a rectangle as (X, Y, Right, Bottom), and fill every field of a rectangle they make.
struct Rectangle {
    std::int32_t Y = 0;
    std::int32_t X = 0;
    std::int32_t Width_ = 0;
    std::int32_t Height = 0;
    Point Location;
    shared::Size Size;
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Bottom = 0;
    std::int32_t Right = 0;

    bool operator==(const Rectangle&) const = default;

    static Rectangle FromWinRect(const RECT& rect);
    static Rectangle FromLTRB(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    static Rectangle CopyRectangle(const Rectangle& source);
    static Rectangle OffsetRectangle(Point offset, const Rectangle& rectangle);
    static Rectangle EmptyRectangle();
    static Rectangle InflateRectangle(const Rectangle& rectangle, int dx, int dy);
    static Rectangle SubtractRectangle(const Rectangle& a, const Rectangle& b);
    static Rectangle UnionRectangle(const Rectangle& a, const Rectangle& b);
    static Rectangle IntersectRectangle(const Rectangle& a, const Rectangle& b);

    static bool ContainsPoint(Point point, const Rectangle& rectangle);
    static bool IntersectsWith(const Rectangle& a, const Rectangle& b);
    static bool EqualRectangles(const Rectangle& a, const Rectangle& b);
    static bool IsEmptyRectangle(const Rectangle& rectangle);
};

}  // namespace shared
