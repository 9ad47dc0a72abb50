#include "gamepad/windows/battery_gauge.h"

#include <algorithm>

namespace pexaro {
namespace {

using forms::Twips;

// The outline starts this far below the frame's top.
constexpr Twips kHeadroom{120};

}  // namespace

GaugeBar PlaceGaugeBar(int percent, Twips frameHeight) {
    // Multiplied first, so that an exact half stays one.
    const double share = std::max(1.0, static_cast<double>(percent)) * (frameHeight - kHeadroom).value / 100;
    const Twips filled{platform::Round<std::int16_t>(share).value_or(0)};
    return {frameHeight - filled + Twips{60}, filled - Twips{100}};
}

BatteryGauge::BatteryGauge(forms::Container& parent)
    : Frame(parent, {6840, 3960, 675, 1695}),
      bar_(*this, {.box = {30, 480, 615, 1215}, .backColor = 0x00C000}) {}

void BatteryGauge::ShowPercent(int percent) {
    const GaugeBar bar = PlaceGaugeBar(percent, Place().height);
    bar_.SetTop(bar.top);
    bar_.SetHeight(bar.height);
}

void BatteryGauge::PaintForeground(HDC dc) const {
    const RECT outline = forms::ToPixels({0, kHeadroom, Place().width, Place().height - kHeadroom});
    FrameRect(dc, &outline, forms::BrushFor(dc, forms::kWhite));
}

}  // namespace pexaro
