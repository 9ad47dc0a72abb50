#include "gamepad/windows/velocity_screen.h"

#include "forms/control_array.h"
#include "gamepad/settings.h"

namespace pexaro {
namespace {

// clang-format off
constexpr std::array<Slider::Design, 8> kSliders{{
    {"Pointer speed",              1200, 1800,  50, &MotionSettings::MaxPointerSpeed},
    {"Pointer acceleration",       6840, 1800, 200, &MotionSettings::MaxPointerAcceleration},
    {"Wheel speed",                1200, 3240,  50, &MotionSettings::MaxWheelSpeed},
    {"Wheel acceleration",         6840, 3240,  50, &MotionSettings::MaxWheelAcceleration},
    {"Move Window speed",          1200, 4680,  50, &MotionSettings::MaxMoveWindowSpeed},
    {"Move Window acceleration",   6840, 4680, 100, &MotionSettings::MaxMoveWindowAcceleration},
    {"Resize Window speed",        1200, 6120, 100, &MotionSettings::MaxResizeWindowSpeed},
    {"Resize Window acceleration", 6840, 6120, 100, &MotionSettings::MaxResizeWindowAcceleration},
}};
// clang-format on

}  // namespace

frmMouseVelocity::frmMouseVelocity()
    : SingleForm("Mouse velocity", {840, 600, 11145, 735}, TabKey::Ignored),
      sliders_(forms::MakeArray<kSliders.size()>(
          [this](size_t slider) { return Slider(fraMain, kSliders[slider], modMain().MotionSettings); })) {}

void frmMouseVelocity::Defaults() {
    modMain().MotionSettings = DefaultsOf(kMotionSettings);
    Apply();
    Unload();
}

void frmMouseVelocity::Apply() {
    StoreSettings(modMain().MotionSettings);
}

}  // namespace pexaro
