#include "gamepad/windows/settings_screen.h"

#include "gamepad/windows/settings_window.h"

namespace pexaro {

void ReplaceWindow(forms::Form& current, forms::Form& next) {
    const RECT place = current.Bounds();
    next.MoveTo({place.left, place.top});
    next.Show();
    current.Hide();
}

SettingsScreen::SettingsScreen(std::string_view title, const forms::Box& titleBox, TabKey tabKey)
    : Form({.caption = title,
            .width = kWindowWidth,
            .height = kWindowHeight,
            .keyboard = tabKey == TabKey::MovesFocus}),
      fraMain(*this, titleBox, title) {
    back_.Click += [this] { Back(); };
    defaults_.Click += [this] { Defaults(); };
    apply_.Click += [this] {
        Apply();
        MessageBeep(MB_OK);
    };
    close_.Click += [this] { Unload(); };
}

void SettingsScreen::Back() {
    ReplaceWindow(*this, frmSettings::Get());
}

}  // namespace pexaro
