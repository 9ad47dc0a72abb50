#include "shell/taskbar/color_dialog.h"

#include <commdlg.h>

#include <array>

namespace tolvane {

bool ColorDialog::ShowColor() {
    std::array<COLORREF, 16> customColors{};
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.rgbResult = forms::ToColorRef(mvarrgbResult);
    dialog.lpCustColors = customColors.data();
    dialog.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorW(&dialog)) {
        return false;
    }
    mvarrgbResult = static_cast<forms::Color>(dialog.rgbResult);
    return true;
}

}  // namespace tolvane
