// The window "Gamepad settings", Pexaro's main form. Loading it starts the program and unloading it ends it; in
// between it is mostly hidden. It owns the poller and the engine and wires them together.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "forms/picture_box.h"
#include "gamepad/engine/button_actions.h"
#include "gamepad/engine/motion_engine.h"
#include "gamepad/engine/window_targeting.h"
#include "gamepad/windows/battery_gauge.h"
#include "gamepad/windows/panels.h"

namespace pexaro {

class frmSettings : public forms::SingleForm<frmSettings> {
public:
    struct TileDesign;

    frmSettings();

    void ResetStickState();

    bool isconnected = false;

private:
    // Opens one of the settings screens.
    class Tile : public forms::Frame {
    public:
        Tile(MainPanel& panel, const TileDesign& design);

    private:
        void Create() override;
        void SetLit(bool lit);

        forms::PictureBox picture_;
        forms::Label caption_;
        platform::Picture normal_, hover_;
    };

    void OnLoad() override;
    void OnUnload() override;
    void OnPainted() override;

    void ConnectPoller(clsXInput& poller);
    void CheckOverlay();
    void ShowInFront();

    TitledPanel fraMain{*this, {840, 480, 11100, 735}, " Settings"};
    std::array<Tile, 3> tiles_;
    BatteryGauge Frame1{fraMain};
    forms::Label Label1{fraMain, {.box = {8280, 4800, 2715, 495}, .font = kTextFont}};  // the battery text
    PanelButton fracmdExit{fraMain, {"Exit", 840, 8400, 600}};
    PanelButton fracmdClose{fraMain, {"Close", 10200, 8400, 480}};

    XInputPad pad_;
    SystemInput input_;
    WindowTargeting targeting_{*this, input_};
    ButtonActions actions_{modMain(), input_, targeting_};
    MotionEngine motion_{modMain(), input_, targeting_};
    std::optional<clsXInput> xinputClass;
    std::shared_ptr<Timer> TMRPoll = std::make_shared<Timer>();   // the motion
    std::shared_ptr<Timer> TMRSteam = std::make_shared<Timer>();  // the overlay check
    platform::UniqueWinEventHook idleHook_;

    bool SettingsFormPainted = false;
};

}  // namespace pexaro
