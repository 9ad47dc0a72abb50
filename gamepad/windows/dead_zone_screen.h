// The screen with the dead-zone bounds of both sticks, and a live preview of each.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "forms/timer_control.h"
#include "gamepad/settings.h"
#include "gamepad/windows/draw_circle.h"
#include "gamepad/windows/settings_screen.h"

namespace pexaro {

class frmThumb : public forms::SingleForm<frmThumb, SettingsScreen> {
public:
    frmThumb();

    void ShowAxisValues(Side side, SHORT x, SHORT y);

private:
    struct BoundBox {
        forms::TextBox box;
        forms::Label caption;
        const NumberSetting<DeadZoneBounds>& setting;
        std::string Tag{};  // the last valid text
    };

    // Its arrays are in the order up, down, left, right.
    struct StickGroup {
        StickGroup(forms::Container& panel, Side side);

        forms::Frame frame;
        forms::Label heading;
        forms::PictureBox preview;
        std::array<forms::Label, 4> values;
        std::array<BoundBox, 4> bounds;
        std::optional<Circle> drawn;
    };

    void OnLoad() override;
    void Defaults() override;
    void Apply() override;

    static void ValidateThresholdBox(BoundBox& bound);
    void ShowBounds();
    void UpdatePreviews();

    std::array<StickGroup, kSides.size()> sticks_{{{fraMain, Side::Left}, {fraMain, Side::Right}}};
    forms::TimerControl Timer1{*this, std::chrono::milliseconds(50)};  // the preview
};

}  // namespace pexaro
