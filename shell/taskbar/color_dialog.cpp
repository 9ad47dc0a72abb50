#include "shell/taskbar/color_dialog.h"

#include <commdlg.h>

#include <array>

#include "forms/dialog_turn.h"

namespace tolvane {

bool ColorDialog::ShowColor() {
    const forms::DialogTurn turn;
    if (!turn) {
        return false;
    }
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
