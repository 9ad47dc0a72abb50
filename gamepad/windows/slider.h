// A horizontal slider made of labels, which changes one of the motion settings while it is dragged.
#pragma once

#include <cstdint>
#include <optional>

#include "forms/frame.h"
#include "forms/label.h"
#include "gamepad/state.h"

namespace pexaro {

inline constexpr forms::Twips kSliderWidth{5000};

// From 1 to max, for the pointer `x` from the slider's left end.
std::int32_t SliderValueAt(forms::Twips x, int max);

// Cut to the slider's width. Nothing for a negative value.
std::optional<forms::Twips> SliderFillFor(std::int32_t value, int max);

class Slider : public forms::Frame {
public:
    struct Design {
        std::string_view name;
        forms::Twips left, top;
        int max;
        std::int32_t MotionSettings::*value;
    };

    Slider(forms::Container& parent, const Design& design, MotionSettings& settings);

private:
    void Create() override;
    void DragWith(forms::Label& grip);
    void UpdateSlider(forms::Twips x);
    void ShowValue();

    Design design_;
    std::int32_t& value_;
    forms::Label caption_, track_, fill_;
    bool SliderDragging = false;
};

}  // namespace pexaro
