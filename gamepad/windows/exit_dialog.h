// Asks before the program ends. Modeless, and topmost so that it stays in view while the pointer travels to it.
#pragma once

#include "gamepad/windows/panels.h"

namespace pexaro {

class frmCloseDialog : public forms::SingleForm<frmCloseDialog> {
public:
    frmCloseDialog();

private:
    void OnLoad() override;

    MainPanel fraMain;
    forms::Label lblMessage{fraMain,
                            {.box = {960, 960, 3495, 735},
                             .caption = "Are you sure?",
                             .font = {kTextFont.face, 21.75},
                             .alignment = forms::Label::Alignment::Center}};
    PanelButton fracmdYes{fraMain, {"Yes", 840, 2040, 600}};
    PanelButton fracmdNo{fraMain, {"No", 2760, 2040, 600, 120}};
};

}  // namespace pexaro
