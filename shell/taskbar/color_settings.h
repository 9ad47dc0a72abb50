// The window "Taskbar Colors". Every change is stored and applied to all windows at once.
#pragma once

#include <array>

#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "shell/taskbar/appearance.h"

namespace tolvane {

class frmSettings : public forms::SingleForm<frmSettings> {
public:
    struct Preset;
    struct GradientDesign;

    frmSettings();

private:
    struct Swatch {
        forms::Label caption;
        forms::PictureBox box;
    };

    // One group box: the two colours of a gradient and its direction.
    struct GradientGroup {
        GradientGroup(forms::Container& parent, const GradientDesign& gradient);

        const GradientDesign& design;
        forms::GroupBox frame;
        std::array<Swatch, 2> swatches;
        forms::Label orientation;
        forms::OptionButton vertical;
        forms::OptionButton horizontal;
    };

    void OnLoad() override;
    void OnEscapeKey() override { Unload(); }

    void ChoosePreset(const Preset& preset);
    void ApplyPresetColors();
    void ChooseOrientation(std::string_view key, std::string_view value) const;
    void ChooseSwatchColor(const GradientDesign& gradient, size_t swatch);
    void ShowSwatchColors();

    forms::GroupBox Frame2{*this, {480, 360, 6375, 1935}, "Preset themes"};
    std::array<forms::CommandButton, 8> presets_;
    std::array<GradientGroup, 2> gradients_;

    // Keeps the first load, which selects the options, from storing and repainting.
    bool formReady = false;
};

}  // namespace tolvane
