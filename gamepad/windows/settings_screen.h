// The frame that the three settings screens share: a titled panel with Back, Defaults, Apply and Close.
#pragma once

#include "gamepad/windows/panels.h"

namespace pexaro {

// Shows `next` exactly where `current` is, and hides `current`.
void ReplaceWindow(forms::Form& current, forms::Form& next);

// Back only hides the screen, so its controls keep their state. Close unloads it.
class SettingsScreen : public forms::Form {
protected:
    // Only a screen with controls that take the focus may have Tab move between them.
    enum class TabKey { Ignored, MovesFocus };

    SettingsScreen(std::string_view title, const forms::Box& titleBox, TabKey tabKey);

    void Back();
    virtual void Defaults() = 0;

    // The system's beep follows.
    virtual void Apply() = 0;

    TitledPanel fraMain;

private:
    PanelButton back_{fraMain, {"Back", 840, 8400, 600}};
    PanelButton defaults_{fraMain, {"Defaults", 2760, 8400, 360}};
    PanelButton apply_{fraMain, {"Apply", 8280, 8400, 480}};
    PanelButton close_{fraMain, {"Close", 10200, 8400, 480}};
};

}  // namespace pexaro
