#include "forms/image_list.h"

namespace forms {
namespace {

constexpr int kSide = 32;

}  // namespace

void ImageList::Create() {
    // Each time the list grows it copies all its images, so it grows in large steps.
    constexpr int kGrowth = 128;
    images_.reset(ImageList_Create(kSide, kSide, ILC_COLOR32 | ILC_MASK, 0, kGrowth));
}

bool ImageList::Add(const platform::Picture& icon) {
    ICONINFO parts{};
    if (!images_ || !GetIconInfo(icon.Icon(), &parts)) {
        return false;
    }
    const platform::UniqueBitmap color(parts.hbmColor);
    const platform::UniqueBitmap mask(parts.hbmMask);
    // Adding the icon itself resamples it first, which an icon that fits can be spared.
    BITMAP bitmap{};
    const bool fits =
        GetObjectW(color.get(), sizeof bitmap, &bitmap) && bitmap.bmWidth == kSide && bitmap.bmHeight == kSide;
    return (fits ? ImageList_Add(images_.get(), color.get(), mask.get())
                 : ImageList_AddIcon(images_.get(), icon.Icon())) >= 0;
}

void ImageList::Clear() {
    if (images_) {
        ImageList_Remove(images_.get(), -1);
    }
}

}  // namespace forms
