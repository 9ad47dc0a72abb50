#include "gamepad/windows/exit_dialog.h"

#include "gamepad/windows/settings_window.h"

namespace pexaro {
namespace {

constexpr forms::Twips kWidth{5415};
constexpr forms::Twips kHeight{3630};

}  // namespace

frmCloseDialog::frmCloseDialog()
    : SingleForm({.caption = "Form1",
                  .width = kWidth,
                  .height = kHeight,
                  .startPosition = StartPosition::CenterScreen}),
      fraMain(*this, kWidth, kHeight) {
    fracmdYes.Click += [] { frmSettings::Get().Unload(); };
    fracmdNo.Click += [this] { Unload(); };
}

void frmCloseDialog::OnLoad() {
    SetWindowPos(hWnd(), HWND_TOPMOST);
}

}  // namespace pexaro
