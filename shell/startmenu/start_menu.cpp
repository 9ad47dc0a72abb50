#include "shell/startmenu/start_menu.h"

#include <shlobj.h>

#include <algorithm>
#include <span>

#include "forms/control_array.h"
#include "forms/message_loop.h"
#include "forms/popup_menu.h"
#include "platform/files.h"
#include "platform/launch.h"
#include "platform/shell_lookup.h"
#include "platform/text.h"
#include "platform/window_info.h"
#include "shared/captions.h"
#include "shell/res/resources.h"
#include "shell/startmenu/foreground_hook.h"
#include "shell/startmenu/item_menu.h"
#include "shell/startmenu/start_menu_pins.h"
#include "shell/taskbar/appearance.h"
#include "shell/taskbar/painters.h"
#include "shell/taskbar/siblings.h"

namespace tolvane {
namespace {

using forms::ListView;
using forms::Mouse;
using forms::MouseButton;

constexpr forms::Font kFont{.points = 12};
constexpr forms::Color kActiveTab = forms::kWhite;
constexpr forms::Color kInactiveTab = forms::kDarkGray;

struct PowerButtonDesign {
    forms::Twips left;
    int glyph;
    std::string_view toolTip;
    std::optional<ShutdownMode> mode;  // without one, it turns the monitor off
};

// clang-format off
constexpr std::array kPowerButtons{
    PowerButtonDesign{ 8130, IDI_SLEEP_SCREEN, "Shuts off monitor power",  std::nullopt},
    PowerButtonDesign{ 8640, IDI_LOCK,         "Lock workstation",         ShutdownMode::Disconnect},
    PowerButtonDesign{ 9150, IDI_SIGN_OUT,     "Sign out of user account", ShutdownMode::SignOut},
    PowerButtonDesign{ 9660, IDI_RESTART,      "Restart computer",         ShutdownMode::Restart},
    PowerButtonDesign{10170, IDI_SHUT_DOWN,    "Shut down the computer",   ShutdownMode::PowerOff},
};
// clang-format on

forms::PictureBox::Design BottomButton(forms::Twips left, int glyph, std::string_view toolTip) {
    return {.box = {left, 9720, 495, 495}, .icon = glyph, .toolTip = toolTip};
}

void LaunchByButton(MouseButton button, std::string_view path) {
    if (button == MouseButton::Left) {
        platform::OpenWithDefaultVerb(path);
    } else if (button == MouseButton::Right) {
        platform::ShellExecuteVerb("runas", path, {}, {}, SW_SHOWNORMAL);
    }
}

}  // namespace

frmStartMenu::Tab::Tab(forms::Container& parent, const TabDesign& design)
    : square(parent, {.box = {design.left, 720, 248, 248}, .backColor = design.color}),
      caption(
          parent,
          {.box = {design.left + forms::Twips{240}, 720, 2175, 375}, .caption = design.caption, .font = kFont}),
      list(parent, {720, 1080, 9975, 8295}, kFont, design.sortType),
      images(parent) {}

frmStartMenu::frmStartMenu(PowerSystem& power)
    : SingleForm({.caption = shared::kStartMenuCaption, .width = {11415}, .height = {10950}, .topmost = true}),
      power_(power),
      pinned_(*this, {"  Pinned programs", 3240, kActiveTab, ListView::SortType::IgnoringCase}),
      allPrograms_(*this, {"  All programs", 720, kInactiveTab, ListView::SortType::CaseSensitive}),
      picRunDialog(*this,
                   BottomButton({690}, IDI_RUN, "Run an application or right click to run as administrator")),
      powerButtons_(forms::MakeArray<kPowerButtons.size()>([this](size_t index) {
          const PowerButtonDesign& design = kPowerButtons[index];
          return forms::PictureBox(*this, BottomButton(design.left, design.glyph, design.toolTip));
      })) {
    MouseDown += [this](Mouse mouse) {
        if (mouse.button == MouseButton::Right) {
            ShowBlankMenu();
        }
    };

    const auto showAllPrograms = [this] { ShowTab(allPrograms_, pinned_); };
    allPrograms_.square.Click += showAllPrograms;
    allPrograms_.caption.Click += showAllPrograms;
    const auto showPinned = [this] {
        ShowTab(pinned_, allPrograms_);
        LoadPinnedPrograms();
    };
    pinned_.square.Click += showPinned;
    pinned_.caption.Click += showPinned;
    WireList(allPrograms_.list);
    WireList(pinned_.list);

    picRunDialog.MouseDown += [this](Mouse mouse) {
        GiveWay();
        LaunchByButton(mouse.button, SiblingPath(kOmbrel));
    };
    for (size_t index = 0; index < kPowerButtons.size(); ++index) {
        powerButtons_[index].MouseDown += [this, mode = kPowerButtons[index].mode](Mouse) {
            if (!mode) {
                TurnMonitorOff();
                return;
            }
            Hide();
            DoShutdownAction(*mode, power_);
        };
    }

    Timer1.Timer += [this] { BuildAllPrograms(); };
    Timer2.Timer += [this] {
        if (TakeStartMenuLeftForeground()) {
            Hide();
        }
    };
    monitorOffTimer_.Timer += [this] { CountDownToMonitorOff(); };
}

void frmStartMenu::WireList(ListView& list) {
    list.BeforeLabelEdit += [this] { BorrowForeground(); };
    list.ColumnClick += [&list](size_t column) {
        using enum ListView::SortOrder;
        list.ClearSelection();
        list.Sort(column, list.Order() == Ascending ? Descending : Ascending);
    };
    list.ItemClick += [](const ListView::Item& item, MouseButton button) {
        if (button == MouseButton::Right) {
            frmMenuApps::Get().PopupFor(item.subItem);
        }
    };
    list.ItemDblClick +=
        [this](const ListView::Item& item, MouseButton) { StartItem(platform::Trim(item.subItem)); };
    list.BlankRightDown += [this, &list] {
        if (!list.HasSelection()) {
            ShowBlankMenu();
        }
    };
}

void frmStartMenu::OnLoad() {
    platform::AddExtendedStyle(hWnd(), WS_EX_NOACTIVATE);
    RoundFormCorners(*this);
    PaintFormGradient(*this);
    RoundIconBox(picRunDialog);
    for (forms::PictureBox& button : powerButtons_) {
        RoundIconBox(button);
    }
    for (Tab* tab : {&allPrograms_, &pinned_}) {
        RoundSmallBox(tab->square);
        tab->list.AddColumn("Name", {5000});
        tab->list.AddColumn("Path", {15000});
        tab->list.SetImageList(tab->images);
        tab->programCount = 0;
    }
    LoadPinnedPrograms();
    Timer1.SetEnabled(true);
}

void frmStartMenu::ShowTab(Tab& shown, Tab& hidden) {
    shown.list.SetVisible(true);
    hidden.list.SetVisible(false);
    shown.square.SetBackColor(kActiveTab);
    hidden.square.SetBackColor(kInactiveTab);
}

void frmStartMenu::AddProgram(Tab& tab, const Program& program) {
    const platform::Picture icon = platform::GetFileIcon(program.path);
    if (!tab.images.Add(icon ? icon : picRunDialog.CurrentPicture())) {
        return;
    }
    ++tab.programCount;
    if (icon) {
        tab.list.Add({program.name, program.path}, tab.programCount);
    }
}

void frmStartMenu::LoadPinnedPrograms() {
    pinned_.list.Clear();
    pinned_.images.Clear();
    pinned_.programCount = 0;
    for (const std::string& path : StartMenuPins()) {
        AddProgram(pinned_, PinnedProgram(path));
    }
}

void frmStartMenu::AddProgramsFromFolder(std::string_view folder) {
    constexpr size_t kFilesBetweenBreaks = 16;
    const std::vector<std::string> files = CollectFiles(folder);
    for (std::span rest(files); !rest.empty() && IsLoaded(); forms::DoEvents()) {
        const std::span some = rest.first(std::min(rest.size(), kFilesBetweenBreaks));
        rest = rest.subspan(some.size());
        const ListView::Batch batch(allPrograms_.list);
        for (const std::string& file : some) {
            if (const std::optional<Program> program = ProgramOfShortcut(file)) {
                AddProgram(allPrograms_, *program);
            }
        }
    }
}

void frmStartMenu::BuildAllPrograms() {
    // The breaks of the build would take the input of an open menu, so it is left to a later tick.
    if (forms::MenuIsOpen()) {
        return;
    }
    // First, because the build lets messages run.
    Timer1.SetEnabled(false);
    for (const int folder : {CSIDL_PROGRAMS, CSIDL_COMMON_PROGRAMS}) {
        AddProgramsFromFolder(platform::GetSpecialFolderPath(folder));
    }
    if (pinned_.list.Count() == 0) {
        ShowTab(allPrograms_, pinned_);
    }
}

void frmStartMenu::StartItem(std::string_view path) {
    if (platform::IsPlainFile(path) && platform::ShellSucceeded(platform::OpenWithDefaultVerb(path))) {
        GiveWay();
    }
}

void frmStartMenu::ShowBlankMenu() {
    frmMenuApps::Get().PopupFor({});
}

void frmStartMenu::ApplyButtonColorsToForm() {
    picRunDialog.SetBackColor(CurrentAppearance().ButtonBaseColor);
    for (forms::PictureBox& button : powerButtons_) {
        button.SetBackColor(CurrentAppearance().ButtonBaseColor);
    }
}

void frmStartMenu::TurnMonitorOff() {
    Hide();
    lastPressed_ = std::chrono::steady_clock::now();
    monitorOffTimer_.SetEnabled(true);
}

// The buttons are polled, since a hidden form is not told of their release.
void frmStartMenu::CountDownToMonitorOff() {
    constexpr std::chrono::milliseconds kDelay{500};
    const auto now = std::chrono::steady_clock::now();
    if (std::ranges::any_of(std::array{VK_LBUTTON, VK_RBUTTON, VK_MBUTTON},
                            [](int button) { return GetAsyncKeyState(button) < 0; })) {
        lastPressed_ = now;
    } else if (now - lastPressed_ >= kDelay) {
        monitorOffTimer_.SetEnabled(false);
        power_.MonitorOff();
    }
}

bool frmStartMenu::ListsProgram(std::string_view path) const {
    for (size_t position = 0; position < allPrograms_.list.Count(); ++position) {
        if (allPrograms_.list.At(position).subItem == path) {
            return true;
        }
    }
    return false;
}

}  // namespace tolvane
