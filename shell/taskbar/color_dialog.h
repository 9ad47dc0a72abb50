// The system's colour dialog.
#pragma once

#include "forms/color.h"

namespace tolvane {

struct ColorDialog {
    // The initial colour on the way in, the chosen one on the way out.
    forms::Color mvarrgbResult = forms::kBlack;

    // True when a colour was chosen. The dialog has no owner, so every window keeps working meanwhile.
    // It does not open while another dialog waits.
    bool ShowColor();
};

}  // namespace tolvane
