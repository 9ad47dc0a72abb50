#include "gamepad/windows/panels.h"

#include "gamepad/windows/regions.h"

namespace pexaro {
namespace {

using forms::Mouse;
using forms::Twips;

constexpr Twips kRim{30};

}  // namespace

forms::Label::Design Text(Twips left, Twips top, std::string_view caption) {
    return {.box = {left, top}, .caption = caption, .font = kTextFont, .autoSize = true};
}

MainPanel::MainPanel(forms::Form& form, Twips formWidth, Twips formHeight)
    : Frame(form, {kRim, kRim, formWidth - kRim - kRim, formHeight - kRim - kRim}), form_(form) {
    MouseMove += [this](Mouse) { ResetHover(); };
}

void MainPanel::Create() {
    Frame::Create();
    pexaro::RoundCorners(form_);
    pexaro::RoundCorners(*this);
}

TitledPanel::TitledPanel(forms::Form& form, const forms::Box& titleBox, std::string_view title)
    : MainPanel(form, kWindowWidth, kWindowHeight),
      title_(*this, {.box = titleBox,
                     .caption = title,
                     .font = {kTextFont.face, 24},
                     .alignment = forms::Label::Alignment::Center}) {
    title_.MouseMove += [this](Mouse) { ResetHover(); };
    DragWith(*this);
    DragWith(title_);
}

void TitledPanel::Create() {
    DragOrigin.reset();
    MainPanel::Create();
}

void TitledPanel::DragWith(forms::MouseEvents& grip) {
    grip.MouseDown += [this](Mouse mouse) { DragOrigin = mouse; };
    grip.MouseUp += [this](Mouse) { DragOrigin.reset(); };
    grip.MouseMove += [this](Mouse mouse) {
        if (DragOrigin && (mouse.X != DragOrigin->X || mouse.Y != DragOrigin->Y)) {
            const RECT bounds = form_.Bounds();
            form_.MoveTo({bounds.left + forms::ToPixels(mouse.X - DragOrigin->X),
                          bounds.top + forms::ToPixels(mouse.Y - DragOrigin->Y)});
        }
    };
}

PanelButton::PanelButton(MainPanel& panel, const Design& design)
    : Frame(panel, {design.left, design.top, 1695, 615}, forms::kDarkGray),
      caption_(*this, Text(design.captionLeft, design.captionTop, design.caption)) {
    MouseMove += [this](Mouse) { SetBackColor(forms::kGray); };
    panel.ResetHover += [this] { SetBackColor(forms::kDarkGray); };
    caption_.Click += [this] { Click(); };
}

void PanelButton::Create() {
    Frame::Create();
    RoundCornersSmall(*this);
}

}  // namespace pexaro
