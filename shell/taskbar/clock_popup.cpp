#include "shell/taskbar/clock_popup.h"

#include "shell/taskbar/clock_text.h"
#include "shell/taskbar/painters.h"

namespace tolvane {
namespace {

constexpr forms::Twips kWidth{8070};
constexpr forms::Twips kHeight{4650};
constexpr forms::Box kTextLine{360, 720, 7335, 495};
constexpr forms::Twips kTextBottom = kTextLine.top + kTextLine.height;
constexpr forms::Box kBelowText{0, kTextBottom, kWidth, kHeight - kTextBottom};

}  // namespace

frmClock::frmClock()
    : SingleForm({.caption = "Clock", .width = kWidth, .height = kHeight}),
      Label1(*this, {.box = kTextLine,
                     .caption = "Now",
                     .font = {.points = 13.5},
                     .foreColor = forms::SystemColor(COLOR_HIGHLIGHTTEXT),
                     .alignment = forms::Label::Alignment::Center}),
      DTPicker1(*this, {2520, 3720, 5535, 615}, kBelowText) {
    // Such a click covers or closes the calendar, and brings no new activation.
    const auto dropDown = [this](forms::Mouse) { DTPicker1.DropDown(); };
    MouseDown += dropDown;
    Label1.MouseDown += dropDown;
    DTPicker1.MouseUp += [this] { closeOnDeactivate = false; };
    Timer1.Timer += [this] { UpdateClockLabel(); };
}

void frmClock::Open() {
    const bool shown = Visible();
    Show();
    if (shown) {
        DTPicker1.DropDown();
    }
}

void frmClock::OnLoad() {
    RoundFormCorners(*this);
    UpdateClockLabel();
    if (!PaintFormGradient(*this)) {
        return;
    }
    DTPicker1.SetValue(Now());
    closeOnDeactivate = true;
}

void frmClock::OnActivate() {
    DTPicker1.DropDown();
}

void frmClock::OnDeactivate() {
    if (closeOnDeactivate) {
        Unload();
    } else {
        closeOnDeactivate = true;
    }
}

void frmClock::UpdateClockLabel() {
    Label1.SetCaption(PopupClockText(Now()));
}

}  // namespace tolvane
