#include "gamepad/windows/dead_zone_screen.h"

#include <algorithm>

#include "forms/control_array.h"
#include "gamepad/windows/dead_zone_rules.h"
#include "gamepad/windows/regions.h"

namespace pexaro {
namespace {

using forms::Twips;
using Alignment = forms::Label::Alignment;

constexpr size_t kDirections = 4;

struct Spot {
    Twips left, top;
};

// One direction of one stick.
struct DirectionDesign {
    std::string_view axis;
    Spot value;
    Alignment valueAlignment;
    Spot box;
    Twips boxWidth;
    std::string_view name;
    Spot caption;
};

struct StickDesign {
    std::string_view heading;
    Twips left, previewLeft;
    std::array<DirectionDesign, kDirections> directions;
};

// clang-format off
constexpr std::array kSticks{
    StickDesign{"Calibrate left thumb stick dead zone", 1080, 1080, {{
        {"y", {2040,  360}, Alignment::Left,  {1560, 3840}, 1095, "Up",    {1920, 3480}},
        {"y", {2040, 2880}, Alignment::Left,  {1560, 5040}, 1080, "Down",  {1800, 5520}},
        {"x", { 795, 1680}, Alignment::Right, { 960, 4440}, 1095, "Left",  { 480, 4440}},
        {"x", {3240, 1680}, Alignment::Left,  {2160, 4440}, 1080, "Right", {3360, 4440}},
    }}},
    StickDesign{"Calibrate right thumb stick dead zone", 7200, 1200, {{
        {"y", {2040,  360}, Alignment::Left,  {1680, 3840}, 1080, "Up",    {2040, 3480}},
        {"y", {2160, 2880}, Alignment::Left,  {1680, 5040}, 1080, "Down",  {1920, 5520}},
        {"x", { 915, 1680}, Alignment::Right, {1080, 4440}, 1095, "Left",  { 600, 4440}},
        {"x", {3360, 1680}, Alignment::Left,  {2280, 4440}, 1080, "Right", {3480, 4440}},
    }}},
};
// clang-format on

}  // namespace

frmThumb::StickGroup::StickGroup(forms::Container& panel, Side side)
    : frame(panel, {kSticks[IndexOf(side)].left, 1800, 5175, 6375}),
      heading(frame, Text({120}, {0}, kSticks[IndexOf(side)].heading)),
      preview(frame, {.box = {kSticks[IndexOf(side)].previewLeft, 840, 2000, 2000}}),
      values(forms::MakeArray<kDirections>([&](size_t direction) {
          const DirectionDesign& design = kSticks[IndexOf(side)].directions[direction];
          forms::Label::Design label = Text(design.value.left, design.value.top, design.axis);
          label.alignment = design.valueAlignment;
          return forms::Label(frame, label);
      })),
      bounds(forms::MakeArray<kDirections>([&](size_t direction) {
          const DirectionDesign& design = kSticks[IndexOf(side)].directions[direction];
          return BoundBox{
              {frame, {design.box.left, design.box.top, design.boxWidth, 495}, kTextFont, forms::kDarkGray},
              {frame, Text(design.caption.left, design.caption.top, design.name)},
              kDeadZoneSettings[IndexOf(side) * kDirections + direction]};
      })) {}

frmThumb::frmThumb() : SingleForm("Thumb stick calibration", {840, 600, 11100, 735}, TabKey::MovesFocus) {
    for (StickGroup& stick : sticks_) {
        for (BoundBox& bound : stick.bounds) {
            bound.box.Change += [&bound] { ValidateThresholdBox(bound); };
        }
    }
    Timer1.Timer += [this] { UpdatePreviews(); };
}

void frmThumb::OnLoad() {
    for (StickGroup& stick : sticks_) {
        stick.drawn.reset();
        RoundCornersLarge(stick.preview);
        for (BoundBox& bound : stick.bounds) {
            RoundCornersSmall(bound.box);
        }
    }
    ShowBounds();
}

void frmThumb::ShowBounds() {
    for (StickGroup& stick : sticks_) {
        for (BoundBox& bound : stick.bounds) {
            bound.box.SetText(std::to_string(modMain().DeadZoneBounds.*bound.setting.value));
        }
    }
}

// Also sees the texts that the screen sets itself. They are all numeric, and so become the last valid text.
void frmThumb::ValidateThresholdBox(BoundBox& bound) {
    const std::string text = bound.box.Text();
    const BoundText kind = ClassifyBoundText(text);
    if (kind == BoundText::Numeric) {
        bound.Tag = text;
    } else if (kind == BoundText::Invalid) {
        bound.box.SetText(bound.Tag);
    }
}

void frmThumb::Defaults() {
    modMain().DeadZoneBounds = DefaultsOf(kDeadZoneSettings);
    ShowBounds();
}

void frmThumb::Apply() {
    DeadZoneBounds& inEffect = modMain().DeadZoneBounds;
    for (StickGroup& stick : sticks_) {
        for (BoundBox& bound : stick.bounds) {
            if (ClassifyBoundText(bound.box.Text()) != BoundText::Numeric) {
                bound.box.SetText(std::to_string(bound.setting.byDefault));
            }
            std::int32_t& value = inEffect.*bound.setting.value;
            if (const std::optional<std::int32_t> typed = platform::ParseInteger(bound.box.Text())) {
                value = *typed;
            } else {
                bound.box.SetText(std::to_string(value));
            }
        }
    }
    StoreSettings(inEffect);
}

void frmThumb::ShowAxisValues(Side side, SHORT x, SHORT y) {
    const std::array<int, kDirections> shown{std::max<int>(y, 0), std::min<int>(y, 0), std::min<int>(x, 0),
                                             std::max<int>(x, 0)};
    for (size_t direction = 0; direction < kDirections; ++direction) {
        sticks_[IndexOf(side)].values[direction].SetCaption(std::to_string(shown[direction]));
    }
}

void frmThumb::UpdatePreviews() {
    const XINPUT_GAMEPAD& pad = modMain().PadState.Gamepad;
    for (const Side side : kSides) {
        StickGroup& stick = sticks_[IndexOf(side)];
        const Circle circle = PreviewCircle(pad.*FieldsOf(side).x, pad.*FieldsOf(side).y);
        if (circle != stick.drawn) {
            DrawCircle(stick.preview, circle);
            stick.drawn = circle;
        }
    }
}

}  // namespace pexaro
