#include "shell/startmenu/item_menu.h"

#include <algorithm>
#include <array>

#include "forms/dialog_turn.h"
#include "forms/input_box.h"
#include "forms/popup_menu.h"
#include "platform/files.h"
#include "platform/launch.h"
#include "platform/text.h"
#include "platform/window_info.h"
#include "shared/captions.h"
#include "shell/startmenu/open_file_dialog.h"
#include "shell/startmenu/start_menu.h"
#include "shell/startmenu/start_menu_pins.h"
#include "shell/taskbar/color_settings.h"
#include "shell/taskbar/taskbar.h"

namespace tolvane {
namespace {

using Target = const std::string&;

std::optional<std::string> BrowseForProgram() {
    using namespace std::string_view_literals;
    const forms::DialogTurn turn;
    if (!turn) {
        return std::nullopt;
    }
    DWORD flags = 0;
    std::string path = ShowOpenFileDialog(flags, {.filter = "Executables Files (*.exe)\0*.exe\0"sv,
                                                  .defaultExtension = "encryp",
                                                  .title = "Pin Executable File"});
    return platform::IsPlainFile(path) ? std::optional(std::move(path)) : std::nullopt;
}

void SetTaskbarBand(HWND band) {
    if (HWND taskbar = platform::FindTopLevelWindow(forms::FormWindowClass, shared::kTaskbarCaption)) {
        platform::SetZOrder(taskbar, band);
    }
}

void mnuOpenLocation(Target target) {
    // Explorer splits its arguments at every comma outside quotes.
    platform::ShellExecuteVerb("Open", "explorer.exe", "/select, \"" + target + '"', {}, SW_SHOWNORMAL);
}

void mnuRunasadmin(Target target) {
    platform::ShellExecuteVerb("runas", target, {}, {}, SW_SHOWNORMAL);
}

void mnuRunParams(Target target) {
    forms::DialogTurn turn;
    if (!turn) {
        return;
    }
    const std::string verb = forms::InputBox(turn, "Specify verb:", "", "Open");
    const std::string parameters = forms::InputBox(turn, "Specify parameters:", "", "");
    const std::string directory =
        forms::InputBox(turn, "Specify the directory path to run in:", "", platform::FolderPrefix(target));
    platform::ShellExecuteVerb(verb, target, parameters, directory, SW_SHOWNORMAL);
}

void mnuPinStart(Target target) {
    PinToStartMenu(target);
    frmStartMenu::Get().LoadPinnedPrograms();
}

void mnuUnpinStart(Target target) {
    UnpinFromStartMenu(target);
    frmStartMenu::Get().LoadPinnedPrograms();
}

void mnuBrowse(Target /*unused*/) {
    if (const std::optional<std::string> path = BrowseForProgram()) {
        mnuPinStart(*path);
    }
}

void mnuPinTask(Target target) {
    frmTask::Get().Slots().Pin(target);
}

void mnuUnPinTask(Target target) {
    frmTask::Get().Slots().Unpin(target);
}

void BrowseToPinTaskbar(Target /*unused*/) {
    if (const std::optional<std::string> path = BrowseForProgram()) {
        mnuPinTask(*path);
    }
}

void mnuTop(Target /*unused*/) {
    SetTaskbarBand(HWND_TOPMOST);
}

void mnuNoTop(Target /*unused*/) {
    SetTaskbarBand(HWND_NOTOPMOST);
}

void mnuPersonalize(Target /*unused*/) {
    frmSettings::Get().Show();
}

enum class Group { Item, General };
// It gives way to a command that opens a window.
enum class StartMenu { Stays, Hides, GivesWay };

struct Entry {
    std::string_view caption;
    Group group = Group::General;
    StartMenu startMenu = StartMenu::Stays;
    void (*command)(Target) = nullptr;
};

// clang-format off
constexpr std::array mnupoop{
    Entry{"Open file location",          Group::Item,    StartMenu::GivesWay, mnuOpenLocation},
    Entry{"-"},
    Entry{"Run as administrator",        Group::Item,    StartMenu::GivesWay, mnuRunasadmin},
    Entry{"Run w/parameters",            Group::Item,    StartMenu::GivesWay, mnuRunParams},
    Entry{"-"},
    Entry{"Pin to Start Menu",           Group::Item,    StartMenu::Stays,    mnuPinStart},
    Entry{"Unpin from Start Menu",       Group::Item,    StartMenu::Stays,    mnuUnpinStart},
    Entry{"Browse to Pin to Start Menu", Group::General, StartMenu::GivesWay, mnuBrowse},
    Entry{"-"},
    Entry{"Pin to Taskbar",              Group::Item,    StartMenu::Hides,    mnuPinTask},
    Entry{"Unpin from Taskbar",          Group::Item,    StartMenu::Hides,    mnuUnPinTask},
    Entry{"Browse to Pin to Taskbar",    Group::General, StartMenu::Stays,    BrowseToPinTaskbar},
    Entry{"-"},
    Entry{"Taskbar to top",              Group::General, StartMenu::Stays,    mnuTop},
    Entry{"Taskbar not on top",          Group::General, StartMenu::Stays,    mnuNoTop},
    Entry{"-"},
    Entry{"Personalize Color",           Group::General, StartMenu::Stays,    mnuPersonalize},
};
// clang-format on

}  // namespace

frmMenuApps::frmMenuApps() : SingleForm({.caption = "Form1", .width = {4560}, .height = {3015}}) {}

void frmMenuApps::PopupFor(std::string_view path) {
    // A local, so that a menu opened under this command's dialogs cannot change its target.
    const std::string target(platform::Trim(path));
    std::array<forms::MenuEntry, mnupoop.size()> entries;
    std::ranges::transform(mnupoop, entries.begin(), [&](const Entry& entry) {
        return forms::MenuEntry{entry.caption, entry.group == Group::General || !target.empty()};
    });

    // The menu's owner takes the foreground. That is never the taskbar, and it is the start menu whenever that
    // is open, because it would hide itself otherwise.
    frmStartMenu& startMenu = frmStartMenu::Get();
    const forms::PopupMenu menu(startMenu.Visible() ? static_cast<Form&>(startMenu) : *this);
    const std::optional<size_t> chosen = menu.Choose(entries);
    if (!chosen || !mnupoop[*chosen].command) {
        return;
    }
    if (mnupoop[*chosen].startMenu == StartMenu::Hides) {
        startMenu.Hide();
    } else if (mnupoop[*chosen].startMenu == StartMenu::GivesWay) {
        startMenu.GiveWay();
    }
    mnupoop[*chosen].command(target);
}

}  // namespace tolvane
