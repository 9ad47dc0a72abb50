#include "gamepad/windows/mapping_screen.h"

#include <algorithm>

#include "gamepad/engine/actions.h"
#include "gamepad/settings.h"
#include "gamepad/windows/regions.h"

namespace pexaro {
namespace {

// The buttons are listed beside the actions that they have by default.
size_t ButtonInRow(size_t row) {
    const auto* button = std::ranges::find(kButtons, static_cast<int>(row + 1), &ButtonInfo::defaultCode);
    return static_cast<size_t>(button - kButtons.begin());
}

}  // namespace

frmGamepad::Column::Column(forms::Container& panel, forms::Twips left, std::string_view caption,
                           forms::Color captionColor)
    : frame(panel, {left, 1800, 5500, 5415}),
      heading(frame, {.caption = caption, .font = kTextFont, .foreColor = captionColor, .autoSize = true}),
      list(frame, {0, 480, 5200, 4755}, kTextFont, forms::kDarkGray) {}

frmGamepad::frmGamepad() : SingleForm("Gamepad button mapping", {840, 480, 11100, 735}, TabKey::MovesFocus) {}

void frmGamepad::OnLoad() {
    for (size_t row = 0; row < kButtons.size(); ++row) {
        inputs_.list.AddItem(kButtons[ButtonInRow(row)].text);
    }
    for (const std::string_view action : kActionTexts) {
        actions_.list.AddItem(action);
    }
    RoundCornersInset(inputs_.list);
    RoundCornersInset(actions_.list);
}

void frmGamepad::Defaults() {
    RestoreDefaultButtons(modMain());
    Back();
}

void frmGamepad::Apply() {
    const std::optional<size_t> input = inputs_.list.SelectedIndex();
    const std::optional<size_t> action = actions_.list.SelectedIndex();
    if (input && action) {
        BindButton(modMain(), ButtonInRow(*input), static_cast<int>(*action + 1));
    }
}

}  // namespace pexaro
