#include "platform/picture.h"

#include <utility>

namespace platform {
namespace {

constexpr SIZE kIconSize{32, 32};

void ReleaseScreenDc(HDC dc) {
    ReleaseDC(nullptr, dc);
}

UniqueBitmap CreateScreenBitmap(SIZE size) {
    const Owner<HDC, ReleaseScreenDc> screen(GetDC(nullptr));
    return UniqueBitmap(CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
}

HANDLE LoadOwnImage(int id, UINT type, SIZE size) {
    return LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), type, size.cx, size.cy, LR_DEFAULTCOLOR);
}

}  // namespace

Canvas::Canvas(SIZE size) : Canvas(CreateScreenBitmap(size)) {}

Canvas::Canvas(UniqueBitmap bitmap)
    : bitmap_(std::move(bitmap)),
      dc_(CreateCompatibleDC(nullptr)),
      selection_(Select(dc_.get(), bitmap_.get())) {
    BITMAP info{};
    GetObjectW(bitmap_.get(), sizeof info, &info);
    size_ = {info.bmWidth, info.bmHeight};
}

Picture::Picture(UniqueIcon icon) : image_(icon ? std::make_shared<Image>(std::move(icon)) : nullptr) {}

Picture::Picture(Canvas canvas) : image_(std::make_shared<Image>(std::move(canvas))) {}

Picture Picture::FromIconResource(int id) {
    return Picture(UniqueIcon(static_cast<HICON>(LoadOwnImage(id, IMAGE_ICON, kIconSize))));
}

Picture Picture::FromBitmapResource(int id) {
    return Picture(Canvas(UniqueBitmap(static_cast<HBITMAP>(LoadOwnImage(id, IMAGE_BITMAP, {})))));
}

SIZE Picture::Size() const {
    if (const auto* canvas = std::get_if<Canvas>(image_.get())) {
        return canvas->Size();
    }
    return image_ ? kIconSize : SIZE{};
}

HICON Picture::Icon() const {
    const auto* icon = std::get_if<UniqueIcon>(image_.get());
    return icon ? icon->get() : nullptr;
}

void Picture::Draw(HDC dc, POINT at, SIZE size) const {
    if (const auto* canvas = std::get_if<Canvas>(image_.get())) {
        StretchBlt(dc, at.x, at.y, size.cx, size.cy, canvas->Dc(), 0, 0, canvas->Size().cx, canvas->Size().cy,
                   SRCCOPY);
    } else if (image_) {
        DrawIconEx(dc, at.x, at.y, Icon(), size.cx, size.cy, 0, nullptr, DI_NORMAL);
    }
}

}  // namespace platform
