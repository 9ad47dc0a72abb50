// The taskbar: Tolvane's main form, a thin topmost bar that never takes the activation.
#pragma once

#include <array>

#include "forms/form.h"
#include "forms/label.h"
#include "forms/picture_box.h"
#include "forms/timer_control.h"
#include "shell/taskbar/pinned_slots.h"
#include "shell/taskbar/placement.h"
#include "shell/taskbar/siblings.h"

namespace tolvane {

class frmTask : public forms::SingleForm<frmTask> {
public:
    enum class Command {
        Explore = 1,
        TaskManager,
        ControlPanel,
        RecycleBin,
        RestartSwitcher,  // no button issues it
        AudioPanel,
        ClockPopup,
        SwitchDesktop,
    };

    frmTask();

    // What comes before the load. False when Tolvane must not run.
    static bool Initialize();

    PinnedSlots& Slots() { return slots_; }

    // Gives every button the button colours in effect.
    void ApplyButtonColorsToForm();

private:
    // The fixed buttons, as indices of `buttons_`.
    enum Button : size_t {
        picStart,
        picExplore,
        picTasks,
        picControl,
        picRecycle,
        picAudio,
        picClock,
        picSwitch,
        kButtonCount
    };

    void OnLoad() override;
    void OnUnload() override;
    void OnActivate() override;
    void OnResize() override;
    void OnCloseRequested() override;
    LRESULT OnMessage(const forms::Message& message) override;

    void PaintFixedButton(size_t button);
    void PositionTaskbar();
    void UpdateClock();
    void ToggleStartMenu();
    void RunFixedButtonCommand(forms::MouseButton button, Command command);
    void ShowClockPopup();

    std::array<forms::PictureBox, kButtonCount> buttons_;
    forms::Label lblTime;
    PinnedSlots slots_{*this};
    forms::TimerControl Timer1{*this, std::chrono::seconds(1)};  // the clock and the placement
    forms::TimerControl Timer2{*this, std::chrono::seconds(2)};  // the watchdog

    // The glyph of each fixed button.
    std::array<platform::Picture, kButtonCount> ImageList1;
    Edge edge_ = Edge::Bottom;
    Switcher switcher_;
};

}  // namespace tolvane
