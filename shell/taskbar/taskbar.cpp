#include "shell/taskbar/taskbar.h"

#include "forms/control_array.h"
#include "platform/application.h"
#include "platform/launch.h"
#include "platform/window_info.h"
#include "shared/captions.h"
#include "shell/res/resources.h"
#include "shell/startmenu/foreground_hook.h"
#include "shell/startmenu/item_menu.h"
#include "shell/startmenu/start_menu.h"
#include "shell/taskbar/appearance.h"
#include "shell/taskbar/audio_panel.h"
#include "shell/taskbar/clock_popup.h"
#include "shell/taskbar/clock_text.h"
#include "shell/taskbar/default_desktop.h"
#include "shell/taskbar/painters.h"
#include "shell/taskbar/switch_desktop_exit.h"

namespace tolvane {
namespace {

using forms::Mouse;
using forms::MouseButton;
using Command = frmTask::Command;

enum class Corners { Square, Rounded };

struct ButtonDesign {
    forms::Box box;
    int glyph;
    std::string_view toolTip;
    Corners corners;
    std::optional<Command> command;
};

// In the order of frmTask::Button.
// clang-format off
constexpr std::array kButtons{
    ButtonDesign{kButtonBox, IDI_START,   "Start menu",       Corners::Square,  std::nullopt},
    ButtonDesign{kButtonBox, IDI_EXPLORE, "Explore computer", Corners::Rounded, Command::Explore},
    ButtonDesign{kButtonBox, IDI_TASKS,   "Task manager",     Corners::Rounded, Command::TaskManager},
    ButtonDesign{kButtonBox, IDI_CONTROL, "Control panel",    Corners::Rounded, Command::ControlPanel},
    ButtonDesign{kButtonBox, IDI_RECYCLE, "Recycle bin",      Corners::Rounded, Command::RecycleBin},
    ButtonDesign{kAudioBox,  IDI_AUDIO,   "Audio panel",      Corners::Rounded, Command::AudioPanel},
    ButtonDesign{kClockBox,  0,           "",                 Corners::Rounded, Command::ClockPopup},
    ButtonDesign{kButtonBox, IDI_SWITCH,  "Switch desktop",   Corners::Square,  Command::SwitchDesktop},
};
// clang-format on

void OpenComputer() {
    platform::ShellExecuteVerb("Open", "explorer.exe", ",,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", {},
                               SW_SHOWNORMAL);
}

void OpenRecycleBin() {
    platform::ShellExecuteVerb("Open", "explorer.exe", "/n,::{645FF040-5081-101B-9F08-00AA002F954E}", {},
                               SW_SHOWDEFAULT);
}

void OnBarMouseDown(Mouse mouse) {
    if (mouse.button == MouseButton::Right) {
        frmStartMenu::Get().ShowBlankMenu();
    }
    frmStartMenu::Get().Hide();
    if (frmClock& clock = frmClock::Get(); clock.Visible()) {
        clock.Unload();
    }
}

void Watch() {
    StartSarniqueIfMissing();
    if (InputIsOnDefaultDesktop()) {
        SwitchToDefaultDesktop();
    }
}

}  // namespace

frmTask::frmTask()
    : SingleForm({.caption = shared::kTaskbarCaption,
                  .width = {21750},
                  .height = {540},
                  .backColor = forms::kBlack,
                  .topmost = true}),
      buttons_(forms::MakeArray<kButtonCount>([this](size_t button) {
          const ButtonDesign& design = kButtons[button];
          return forms::PictureBox(*this, {.box = design.box, .icon = design.glyph, .toolTip = design.toolTip});
      })),
      lblTime(buttons_[picClock],
              {.box = {120, 0, kClockBox.width, kClockBox.height}, .font = {.bold = true}}) {
    static_assert(kButtons.size() == kButtonCount);

    MouseDown += OnBarMouseDown;
    buttons_[picStart].MouseDown += [this](Mouse) { ToggleStartMenu(); };
    for (size_t button = 0; button < kButtonCount; ++button) {
        if (const std::optional<Command> command = kButtons[button].command) {
            buttons_[button].MouseDown +=
                [this, command](Mouse mouse) { RunFixedButtonCommand(mouse.button, *command); };
        }
    }
    lblTime.MouseDown += [this](Mouse mouse) { RunFixedButtonCommand(mouse.button, Command::ClockPopup); };
    slots_.RightClick += [](const std::string& path) { frmMenuApps::Get().PopupFor(path); };
    Timer1.Timer += [this] {
        UpdateClock();
        PositionTaskbar();
    };
    Timer2.Timer += Watch;
}

bool frmTask::Initialize() {
    if (platform::PreviousInstanceRuns("Tolvane") || InputIsOnDefaultDesktop()) {
        return false;
    }
    StartSarniqueIfMissing();
    return true;
}

void frmTask::OnLoad() {
    platform::AddExtendedStyle(hWnd(), WS_EX_NOACTIVATE);
    CurrentAppearance() = LoadAppearance();
    PositionTaskbar();
    PaintFormGradient(*this);

    for (size_t button = 0; button < kButtonCount; ++button) {
        ImageList1[button] = buttons_[button].CurrentPicture();
        PaintFixedButton(button);
        if (kButtons[button].corners == Corners::Rounded) {
            RoundButtonCorners(buttons_[button]);
        }
    }
    for (forms::PictureBox& slot : slots_.Boxes()) {
        slot.SetBackColor(CurrentAppearance().ButtonBaseColor);
        RoundButtonCorners(slot);
    }
    slots_.LoadPinnedButtons();
    InstallWinEventHook();
    UpdateClock();
}

void frmTask::OnUnload() {
    RemoveWinEventHook();
}

void frmTask::OnActivate() {
    platform::AddExtendedStyle(hWnd(), WS_EX_NOACTIVATE);
}

void frmTask::OnResize() {
    if (Visible()) {
        PaintFormGradient(*this);
    }
}

// A command that waits in a dialog would otherwise load the bar again, hidden, and keep the process alive.
void frmTask::OnCloseRequested() {
    UnloadAll();
    ExitProcess(0);
}

LRESULT frmTask::OnMessage(const forms::Message& message) {
    // The bar has no control box. An Alt+F4 that reaches it was meant for another window.
    constexpr WPARAM kCommandBits = 0xFFF0;
    if (message.id == WM_SYSCOMMAND && (message.wParam & kCommandBits) == SC_CLOSE) {
        return 0;
    }
    return Form::OnMessage(message);
}

void frmTask::PaintFixedButton(size_t button) {
    PaintButtonGradient(CurrentAppearance().ButtonBaseColor, CurrentAppearance().ButtonShadeColor,
                        buttons_[button]);
    if (ImageList1[button]) {
        PaintButtonImage(buttons_[button], ImageList1[button]);
    }
}

void frmTask::ApplyButtonColorsToForm() {
    for (size_t button = 0; button < kButtonCount; ++button) {
        buttons_[button].SetBackColor(CurrentAppearance().ButtonBaseColor);
        PaintFixedButton(button);
    }
    slots_.SetBackColor(CurrentAppearance().ButtonBaseColor);
}

void frmTask::PositionTaskbar() {
    std::optional<BarPlacement> placement = PlaceBar(shared::my.Computer.Screen.PrimaryScreen());
    if (!placement) {
        return;
    }
    if (placement->reservation) {
        SystemParametersInfoW(SPI_SETWORKAREA, 1, &*placement->reservation, SPIF_UPDATEINIFILE);
    }
    edge_ = placement->edge;
    const RECT& bar = placement->bar;
    // The layout follows from the bar's rectangle, so nothing is to be done on nearly every tick.
    if (const RECT current = Bounds(); Visible() && EqualRect(&current, &bar)) {
        return;
    }
    MoveWindow(hWnd(), bar.left, bar.top, platform::Width(bar), platform::Height(bar), TRUE);

    const BarLayout& layout = placement->layout;
    for (size_t place = 0; place < layout.chain.size(); ++place) {
        forms::PictureBox& box =
            place < kLeadingButtonCount ? buttons_[place] : slots_.Boxes()[place - kLeadingButtonCount];
        box.MoveTo(layout.chain[place]);
    }
    buttons_[picSwitch].MoveTo(layout.switchDesktop);
    buttons_[picAudio].MoveTo(layout.audio);
    buttons_[picClock].MoveTo(layout.clock);
}

void frmTask::UpdateClock() {
    lblTime.SetCaption(TaskbarClockText(Now()));
}

void frmTask::ToggleStartMenu() {
    frmStartMenu& menu = frmStartMenu::Get();
    if (menu.Visible()) {
        menu.Hide();
        return;
    }
    menu.MoveTo(PlaceStartMenu(edge_, Bounds(), menu.ClientSize()));
    ForgetForegroundChanges();
    menu.Show();
}

void frmTask::ShowClockPopup() {
    frmClock& clock = frmClock::Get();
    clock.MoveTo(PlaceClockPopup(edge_, Bounds(), clock.ClientSize()));
    clock.Open();
}

void frmTask::RunFixedButtonCommand(MouseButton button, Command command) {
    frmStartMenu::Get().Hide();
    if (button != MouseButton::Left) {
        return;
    }
    switch (command) {
        case Command::Explore:
            OpenComputer();
            break;
        case Command::TaskManager:
            platform::OpenWithDefaultVerb("Taskmgr.exe");
            break;
        case Command::ControlPanel:
            platform::OpenWithDefaultVerb("control.exe");
            break;
        case Command::RecycleBin:
            OpenRecycleBin();
            break;
        case Command::RestartSwitcher:
            switcher_.RestartElevated();
            break;
        case Command::AudioPanel:
            OpenAudioPanel();
            break;
        case Command::ClockPopup:
            ShowClockPopup();
            break;
        case Command::SwitchDesktop:
            SwitchDesktopAndExit(switcher_);
            break;
    }
}

}  // namespace tolvane
