// Images: a canvas to draw on, and a picture, which is a finished icon or bitmap that is shared by copying.
#pragma once

#include <windows.h>

#include <memory>
#include <variant>

#include "platform/handles.h"

namespace platform {

// A bitmap with a device context of its own.
class Canvas {
public:
    explicit Canvas(SIZE size);
    explicit Canvas(UniqueBitmap bitmap);
    Canvas(Canvas&&) noexcept = default;
    // Assigning member by member would delete the bitmap while it is still selected.
    Canvas& operator=(Canvas&&) = delete;

    HDC Dc() const { return dc_.get(); }
    SIZE Size() const { return size_; }

private:
    UniqueBitmap bitmap_;
    UniqueMemoryDc dc_;
    Selection selection_;
    SIZE size_{};
};

class Picture {
public:
    Picture() = default;
    explicit Picture(UniqueIcon icon);
    explicit Picture(Canvas canvas);

    // From the program's own resources. An icon is loaded at 32 x 32 pixels.
    static Picture FromIconResource(int id);
    static Picture FromBitmapResource(int id);

    explicit operator bool() const { return image_ != nullptr; }
    bool operator==(const Picture&) const = default;

    SIZE Size() const;

    // Null unless the picture is an icon.
    HICON Icon() const;

    // Stretches the picture to `size`. An icon lets what is beneath it show through.
    void Draw(HDC dc, POINT at, SIZE size) const;

private:
    using Image = std::variant<UniqueIcon, Canvas>;
    std::shared_ptr<const Image> image_;
};

}  // namespace platform
