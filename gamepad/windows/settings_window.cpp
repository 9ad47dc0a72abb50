#include "gamepad/windows/settings_window.h"

#include <utility>

#include "forms/control_array.h"
#include "gamepad/res/resources.h"
#include "gamepad/settings.h"
#include "gamepad/windows/dead_zone_screen.h"
#include "gamepad/windows/exit_dialog.h"
#include "gamepad/windows/mapping_screen.h"
#include "gamepad/windows/regions.h"
#include "gamepad/windows/velocity_screen.h"
#include "shared/captions.h"
#include "shared/processes.h"

namespace pexaro {

struct frmSettings::TileDesign {
    std::string_view caption;
    forms::Twips left, top;
    int normalImage, hoverImage;
    forms::Form& (*screen)();
};

namespace {

template <class Screen>
forms::Form& Loaded() {
    return Screen::Get();
}

using TileDesign = frmSettings::TileDesign;

// clang-format off
constexpr std::array kTiles{
    TileDesign{"Mouse velocity",          1080, 2520, IDB_POINTER, IDB_POINTER_HOVER, Loaded<frmMouseVelocity>},
    TileDesign{"Thumb Stick calibration", 6600, 2520, IDB_THUMB,   IDB_THUMB_HOVER,   Loaded<frmThumb>},
    TileDesign{"Gamepad button mapping",  1080, 4320, IDB_GAMEPAD, IDB_GAMEPAD_HOVER, Loaded<frmGamepad>},
};
// clang-format on

void CALLBACK IdleWinEventProc(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND /*window*/, LONG /*object*/,
                               LONG /*child*/, DWORD /*thread*/, DWORD /*time*/) {}

platform::UniqueWinEventHook InstallIdleWinEventHook() {
    return platform::UniqueWinEventHook(
        SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, IdleWinEventProc, 0, 0, WINEVENT_OUTOFCONTEXT));
}

void AskToExit() {
    frmCloseDialog& dialog = frmCloseDialog::Get();
    dialog.Show();
    SetWindowPos(dialog.hWnd(), HWND_TOPMOST);
}

}  // namespace

frmSettings::Tile::Tile(MainPanel& panel, const TileDesign& design)
    : Frame(panel, {design.left, design.top, 5000, 1230}),
      picture_(*this, {.box = {120, 120, 967, 967}, .backColor = forms::kBlack}),
      caption_(*this, {.box = {1680, 480, 3255, 495}, .caption = design.caption, .font = kTextFont}),
      normal_(platform::Picture::FromBitmapResource(design.normalImage)),
      hover_(platform::Picture::FromBitmapResource(design.hoverImage)) {
    MouseMove += [this](forms::Mouse) { SetLit(true); };
    panel.ResetHover += [this] { SetLit(false); };
    picture_.Click += [this] { Click(); };
    caption_.Click += [this] { Click(); };
}

void frmSettings::Tile::Create() {
    Frame::Create();
    pexaro::RoundCorners(*this);
    SetLit(false);
}

void frmSettings::Tile::SetLit(bool lit) {
    SetBackColor(lit ? forms::kGray : forms::kBlack);
    picture_.SetPicture(lit ? hover_ : normal_);
}

frmSettings::frmSettings()
    : SingleForm({.caption = shared::kGamepadSettingsCaption,
                  .width = kWindowWidth,
                  .height = kWindowHeight,
                  .startPosition = StartPosition::CenterScreen}),
      tiles_(forms::MakeArray<kTiles.size()>([this](size_t tile) { return Tile(fraMain, kTiles[tile]); })) {
    for (size_t tile = 0; tile < kTiles.size(); ++tile) {
        tiles_[tile].Click += [this, tile] { ReplaceWindow(*this, kTiles[tile].screen()); };
    }
    fracmdExit.Click += AskToExit;
    fracmdClose.Click += [this] { Hide(); };

    actions_.SettingsRequested += [this] { ShowInFront(); };
    TMRPoll->Tick += [this] { targeting_.FinishPendingPick(); };
    TMRPoll->Tick += [this] { motion_.Tick(isconnected); };
    TMRSteam->Tick += [this] { CheckOverlay(); };
}

void frmSettings::OnLoad() {
    LoadSettings(modMain());
    ConnectPoller(xinputClass.emplace(modMain(), pad_));
    TMRPoll->EnableTimer(1);
    TMRSteam->EnableTimer(3000);
    xinputClass->EnableInput();
    idleHook_ = InstallIdleWinEventHook();
    ResetStickState();
}

void frmSettings::OnUnload() {
    TMRPoll->Disable();
    TMRSteam->Disable();
    // Stopped and not destroyed: a close request can arrive while a window action waits inside a poll.
    xinputClass->Stop();
    actions_.ReleaseHeldInput();
    // With the pad gone, nothing else might close the context menu of a text box, whose loop delays the end.
    EndMenu();
}

void frmSettings::OnPainted() {
    if (!std::exchange(SettingsFormPainted, true)) {
        Hide();
    }
}

void frmSettings::ConnectPoller(clsXInput& poller) {
    poller.OnThumbChange += [](Side side, SHORT x, SHORT y) {
        if (frmThumb& screen = frmThumb::Get(); screen.Visible()) {
            screen.ShowAxisValues(side, x, y);
        }
    };
    actions_.Connect(poller);
    motion_.Connect(poller);
    poller.OnDeviceConnected += [this] { isconnected = true; };
    poller.OnDeviceDisconnected += [this] {
        isconnected = false;
        Hide();
    };
    poller.OnBatteryChange += [this](const std::string& text, int percent) {
        Label1.SetCaption(text);
        Frame1.ShowPercent(percent);
    };
}

void frmSettings::CheckOverlay() {
    modMain().OverlayActive = shared::clsProcessWTS::GetProcessIdByName("GameOverlayUI.exe") != 0;
    if (modMain().OverlayActive) {
        actions_.ReleaseHeldInput();
    }
}

void frmSettings::ResetStickState() {
    modMain().CenterSticks();
    isconnected = false;
}

void frmSettings::ShowInFront() {
    Show();
    // By way of the topmost band, which a program may enter although it is not in the foreground.
    SetWindowPos(hWnd(), HWND_TOPMOST);
    SetWindowPos(hWnd(), HWND_NOTOPMOST);
}

}  // namespace pexaro
