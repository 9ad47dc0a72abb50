// The screen with the speeds and accelerations. A slider acts at once; only Apply and Defaults store.
#pragma once

#include <array>

#include "gamepad/windows/settings_screen.h"
#include "gamepad/windows/slider.h"

namespace pexaro {

class frmMouseVelocity : public forms::SingleForm<frmMouseVelocity, SettingsScreen> {
public:
    frmMouseVelocity();

private:
    void Defaults() override;
    void Apply() override;

    std::array<Slider, 8> sliders_;
};

}  // namespace pexaro
