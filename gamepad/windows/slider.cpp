#include "gamepad/windows/slider.h"

#include <algorithm>
#include <string>

#include "gamepad/windows/panels.h"

namespace pexaro {

using forms::Mouse;
using forms::Twips;

std::int32_t SliderValueAt(Twips x, int max) {
    // Multiplied first, so that an exact half stays one.
    const double value = static_cast<double>(x.value) * max / kSliderWidth.value;
    return platform::Round(std::clamp<double>(value, 1, max)).value_or(1);
}

std::optional<Twips> SliderFillFor(std::int32_t value, int max) {
    if (value < 0) {
        return std::nullopt;
    }
    return Twips{
        platform::Round(static_cast<double>(kSliderWidth.value) * std::min(value, max) / max).value_or(0)};
}

Slider::Slider(forms::Container& parent, const Design& design, MotionSettings& settings)
    : Frame(parent, {design.left, design.top, kSliderWidth, 975}),
      design_(design),
      value_(settings.*design.value),
      caption_(*this, Text({0}, {0}, design.name)),
      track_(*this, {.box = {0, 480, kSliderWidth, 315}, .backColor = forms::kDarkGray}),
      fill_(*this, {.box = {15, 480, 15, 315}, .backColor = forms::kGray}) {
    DragWith(track_);
    DragWith(fill_);
}

void Slider::Create() {
    Frame::Create();
    SliderDragging = false;
    ShowValue();
    if (const std::optional<Twips> width = SliderFillFor(value_, design_.max)) {
        fill_.SetWidth(*width);
    }
}

void Slider::DragWith(forms::Label& grip) {
    grip.MouseDown += [this](Mouse mouse) {
        SliderDragging = true;
        UpdateSlider(mouse.X);
    };
    grip.MouseMove += [this](Mouse mouse) {
        if (SliderDragging) {
            UpdateSlider(mouse.X);
        }
    };
    grip.MouseUp += [this](Mouse mouse) {
        SliderDragging = false;
        UpdateSlider(mouse.X);
    };
}

void Slider::UpdateSlider(Twips x) {
    value_ = SliderValueAt(x, design_.max);
    fill_.SetWidth({std::max(x.value, 0)});
    ShowValue();
}

void Slider::ShowValue() {
    caption_.SetCaption(std::string(design_.name) + ' ' + std::to_string(value_));
}

}  // namespace pexaro
