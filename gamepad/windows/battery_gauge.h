// The bar that shows how full the controller's battery is.
#pragma once

#include "forms/frame.h"
#include "forms/label.h"

namespace pexaro {

struct GaugeBar {
    forms::Twips top, height;
};

// For an empty battery the bar lies below the frame, and its height is negative.
GaugeBar PlaceGaugeBar(int percent, forms::Twips frameHeight);

class BatteryGauge : public forms::Frame {
public:
    explicit BatteryGauge(forms::Container& parent);

    void ShowPercent(int percent);

private:
    void PaintForeground(HDC dc) const override;

    forms::Label bar_;
};

}  // namespace pexaro
