// The system's image list, of 32 x 32 icons. Declare it after the list view that shows it.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "forms/container.h"

namespace forms {

class ImageList : public Control {
public:
    explicit ImageList(Container& parent) : Control(parent) {}

    HIMAGELIST Handle() const { return images_.get(); }

    // Keeps a copy of the icon. Returns false when it could not be added.
    bool Add(const platform::Picture& icon);
    void Clear();

private:
    void Create() override;
    void Destroy() override { images_.reset(); }

    platform::Owner<HIMAGELIST, ImageList_Destroy> images_;
};

}  // namespace forms
