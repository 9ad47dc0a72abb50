#include "shell/taskbar/color_settings.h"

#include "forms/control_array.h"
#include "platform/application.h"
#include "shell/startmenu/start_menu.h"
#include "shell/taskbar/clock_popup.h"
#include "shell/taskbar/color_dialog.h"
#include "shell/taskbar/painters.h"
#include "shell/taskbar/taskbar.h"

namespace tolvane {

using forms::Twips;

struct frmSettings::Preset {
    std::string_view caption;
    Twips left, top;
    forms::Color base, shade;
    std::string_view wallpaper;
};

struct frmSettings::GradientDesign {
    struct SwatchDesign {
        std::string_view caption;
        ColorSetting setting;
    };

    std::string_view caption;
    Twips top;
    Twips firstRow;
    std::array<SwatchDesign, 2> swatches;
    std::string_view orientationKey;
    void (*repaint)();
};

namespace {

bool PaintFormGradients() {
    return PaintFormGradient(frmTask::Get()) && PaintFormGradient(frmStartMenu::Get()) &&
           PaintFormGradient(frmClock::Get());
}

void ApplyButtonColors() {
    frmTask::Get().ApplyButtonColorsToForm();
    frmStartMenu::Get().ApplyButtonColorsToForm();
    // The clock popup has no buttons, but is loaded along with the others.
    frmClock::Get();
}

using Preset = frmSettings::Preset;
using GradientDesign = frmSettings::GradientDesign;

// clang-format off
constexpr std::array kPresets{
    Preset{"Black",   360,  480, 0x363636, 0x000000, R"(\images\wallblack.bmp)"},
    Preset{"Red",    1800,  480, 0x0000FF, 0x0000A8, R"(\images\wallred.bmp)"},
    Preset{"Blue",   3240,  480, 0x804000, 0x592D00, R"(\images\wallblue.bmp)"},
    Preset{"Pink",   4680,  480, 0xAA55FF, 0x952BFF, R"(\images\wallpink.bmp)"},
    Preset{"Purple",  360, 1200, 0x800080, 0x400040, R"(\images\wallpurple.bmp)"},
    Preset{"Green",  1800, 1200, 0x004000, 0x002000, R"(\images\wallgreen.bmp)"},
    Preset{"Gold",   3240, 1200, 0x0080FF, 0x006AD5, R"(\images\wallgold.bmp)"},
    Preset{"Silver", 4680, 1200, 0xAAAAAA, 0x6A6A6A, R"(\images\wallsilver.bmp)"},
};

constexpr std::array kGradients{
    GradientDesign{"Form gradient", 2400, 480,
                   {{{"Form Base Color", kColorKeys[0]}, {"Form Shade color", kColorKeys[1]}}},
                   kFormOrientation, [] { PaintFormGradients(); }},
    GradientDesign{"Button gradient", 5160, 360,
                   {{{"Button  Base Color", kColorKeys[2]}, {"Button Shade color", kColorKeys[3]}}},
                   kButtonOrientation, ApplyButtonColors},
};
// clang-format on

constexpr platform::SettingsSection kWallpaperSettings{"Sarnique", "Saved Wallpaper"};

forms::Label::Design Caption(const forms::Box& box, std::string_view text) {
    return {.box = box, .caption = text, .foreColor = forms::SystemColor(COLOR_BTNTEXT)};
}

}  // namespace

frmSettings::GradientGroup::GradientGroup(forms::Container& parent, const GradientDesign& gradient)
    : design(gradient),
      frame(parent, {480, design.top, 6375, 2415}, design.caption),
      swatches(forms::MakeArray<2>([this](size_t swatch) {
          const Twips left{swatch == 0 ? 360 : 1920};
          const Twips captionWidth{swatch == 0 ? 1335 : 1455};
          return Swatch{
              {frame, Caption({left, design.firstRow, captionWidth, 495}, design.swatches[swatch].caption)},
              {frame, {.box = {left, design.firstRow + Twips{360}, 1215, 1095}, .button = true}}};
      })),
      orientation(frame, Caption({3720, design.firstRow, 1455, 495}, "Orientation")),
      vertical(frame, {3720, design.firstRow + Twips{480}, 1215, 495}, "Vertical", true),
      horizontal(frame, {3720, design.firstRow + Twips{840}, 1215, 495}, "Horizontal", false) {}

frmSettings::frmSettings()
    : SingleForm({.caption = "Taskbar Colors",
                  .width = {7320},
                  .height = {7935},
                  .backColor = forms::SystemColor(COLOR_BTNFACE),
                  .border = Border::Dialog,
                  .startPosition = StartPosition::SystemDefault,
                  .keyboard = true}),
      presets_(forms::MakeArray<kPresets.size()>([this](size_t index) {
          const Preset& preset = kPresets[index];
          return forms::CommandButton(Frame2, {preset.left, preset.top, 1215, 495}, preset.caption);
      })),
      gradients_(forms::MakeArray<kGradients.size()>(
          [this](size_t index) { return GradientGroup(*this, kGradients[index]); })) {
    for (size_t index = 0; index < kPresets.size(); ++index) {
        presets_[index].Click += [this, index] { ChoosePreset(kPresets[index]); };
    }
    for (GradientGroup& group : gradients_) {
        const GradientDesign& design = group.design;
        for (size_t swatch = 0; swatch < group.swatches.size(); ++swatch) {
            group.swatches[swatch].box.Click += [this, &design, swatch] { ChooseSwatchColor(design, swatch); };
        }
        group.vertical.Click += [this, &design] { ChooseOrientation(design.orientationKey, kVertical); };
        group.horizontal.Click += [this, &design] { ChooseOrientation(design.orientationKey, kHorizontal); };
    }
}

void frmSettings::OnLoad() {
    ShowSwatchColors();
    for (GradientGroup& group : gradients_) {
        const bool horizontal = kColorSettings.Read(group.design.orientationKey) == kHorizontal;
        group.vertical.SetValue(!horizontal);
        group.horizontal.SetValue(horizontal);
    }
    formReady = true;
}

void frmSettings::ShowSwatchColors() {
    for (GradientGroup& group : gradients_) {
        for (size_t swatch = 0; swatch < group.swatches.size(); ++swatch) {
            group.swatches[swatch].box.SetBackColor(CurrentAppearance().*
                                                    group.design.swatches[swatch].setting.color);
        }
    }
}

void frmSettings::ChoosePreset(const Preset& preset) {
    CurrentAppearance().FormBaseColor = preset.base;
    CurrentAppearance().FormShadeColor = preset.shade;
    ApplyPresetColors();
    kWallpaperSettings.Write("Path1", platform::ProgramFolder() + std::string(preset.wallpaper));
}

void frmSettings::ApplyPresetColors() {
    Appearance& appearance = CurrentAppearance();
    appearance.ButtonBaseColor = appearance.FormBaseColor;
    appearance.ButtonShadeColor = appearance.FormShadeColor;
    PaintFormGradients();
    ShowSwatchColors();
    ApplyButtonColors();
    for (const ColorSetting& setting : kColorKeys) {
        StoreColor(setting);
    }
}

void frmSettings::ChooseOrientation(std::string_view key, std::string_view value) const {
    if (formReady && kColorSettings.Write(key, value) && PaintFormGradients()) {
        ApplyButtonColors();
    }
}

void frmSettings::ChooseSwatchColor(const GradientDesign& gradient, size_t swatch) {
    const ColorSetting& setting = gradient.swatches[swatch].setting;
    ColorDialog dialog{CurrentAppearance().*setting.color};
    // The choice holds even when this window was closed under the dialog.
    if (dialog.ShowColor()) {
        CurrentAppearance().*setting.color = dialog.mvarrgbResult;
        ShowSwatchColors();
        StoreColor(setting);
        gradient.repaint();
    }
}

}  // namespace tolvane
