// The screen that binds a button, chosen on the left, to an action, chosen on the right.
#pragma once

#include "forms/list_box.h"
#include "gamepad/windows/settings_screen.h"

namespace pexaro {

class frmGamepad : public forms::SingleForm<frmGamepad, SettingsScreen> {
public:
    frmGamepad();

private:
    struct Column {
        Column(forms::Container& panel, forms::Twips left, std::string_view caption, forms::Color captionColor);

        forms::Frame frame;
        forms::Label heading;
        forms::ListBox list;
    };

    void OnLoad() override;
    void Defaults() override;
    void Apply() override;

    Column inputs_{fraMain, {960}, "Gamepad input ", forms::kWhite};
    Column actions_{fraMain, {6720}, "Simulated event", 0xE0E0E0};
};

}  // namespace pexaro
