#include "shared/geometry.h"

namespace shared {
namespace {

RECT ToWinRect(const Rectangle& rectangle) {
    return {rectangle.X, rectangle.Y, rectangle.Right, rectangle.Bottom};
}

// Wraps around, as the system's own rectangle arithmetic does.
std::int32_t Distance(std::int32_t from, std::int32_t to) {
    return static_cast<std::int32_t>(std::int64_t{to} - from);
}

Rectangle Combine(decltype(&UnionRect) operation, const Rectangle& a, const Rectangle& b) {
    const RECT first = ToWinRect(a);
    const RECT second = ToWinRect(b);
    RECT result{};
    operation(&result, &first, &second);
    return Rectangle::FromWinRect(result);
}

Rectangle Adjust(decltype(&OffsetRect) operation, const Rectangle& rectangle, int dx, int dy) {
    RECT rect = ToWinRect(rectangle);
    operation(&rect, dx, dy);
    return Rectangle::FromWinRect(rect);
}

}  // namespace

Rectangle Rectangle::FromWinRect(const RECT& rect) {
    return FromLTRB(rect.left, rect.top, rect.right, rect.bottom);
}

Rectangle Rectangle::FromLTRB(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    const std::int32_t width = Distance(left, right);
    const std::int32_t height = Distance(top, bottom);
    return {.Y = top,
            .X = left,
            .Width_ = width,
            .Height = height,
            .Location = {.Y = top, .X = left},
            .Size = {.Height_ = height, .Width_ = width},
            .Top = top,
            .Left = left,
            .Bottom = bottom,
            .Right = right};
}

Rectangle Rectangle::CopyRectangle(const Rectangle& source) {
    return FromWinRect(ToWinRect(source));
}

Rectangle Rectangle::OffsetRectangle(Point offset, const Rectangle& rectangle) {
    return Adjust(OffsetRect, rectangle, offset.X, offset.Y);
}

Rectangle Rectangle::EmptyRectangle() {
    return {};
}

Rectangle Rectangle::InflateRectangle(const Rectangle& rectangle, int dx, int dy) {
    return Adjust(InflateRect, rectangle, dx, dy);
}

Rectangle Rectangle::SubtractRectangle(const Rectangle& a, const Rectangle& b) {
    return Combine(SubtractRect, a, b);
}

Rectangle Rectangle::UnionRectangle(const Rectangle& a, const Rectangle& b) {
    return Combine(UnionRect, a, b);
}

Rectangle Rectangle::IntersectRectangle(const Rectangle& a, const Rectangle& b) {
    return Combine(IntersectRect, a, b);
}

bool Rectangle::ContainsPoint(Point point, const Rectangle& rectangle) {
    const RECT rect = ToWinRect(rectangle);
    return PtInRect(&rect, {point.X, point.Y});
}

bool Rectangle::IntersectsWith(const Rectangle& a, const Rectangle& b) {
    return !IsEmptyRectangle(IntersectRectangle(a, b));
}

bool Rectangle::EqualRectangles(const Rectangle& a, const Rectangle& b) {
    return CopyRectangle(a) == CopyRectangle(b);
}

bool Rectangle::IsEmptyRectangle(const Rectangle& rectangle) {
    const RECT rect = ToWinRect(rectangle);
    return IsRectEmpty(&rect);
}

}  // namespace shared
