// The unmodified Tolvane.exe in a folder of its own, among stand-ins for every program that it starts.
#pragma once

#include <optional>

#include "platform/settings.h"
#include "tests/support/check.h"
#include "tests/support/files.h"
#include "tests/support/process.h"

namespace e2e {

inline constexpr platform::SettingsSection kColors{"Tolvane", "Colors"};
inline constexpr platform::SettingsSection kTaskbarPins{"Tolvane", "PinnedTask"};
inline constexpr platform::SettingsSection kMenuPins{"Tolvane", "PinnedStartMenu"};

// Places on the bar, on a screen of 1280 x 800.
inline constexpr POINT kStart{16, 785}, kExplore{50, 785}, kTasks{84, 785}, kControl{118, 785},
    kRecycle{152, 785}, kFirstSlot{186, 785}, kFreeBar{1000, 785}, kClock{1160, 785}, kAudio{1230, 785},
    kSwitch{1263, 785};

// The item menu's commands, from the top.
enum class Entry {
    OpenLocation,
    RunAsAdministrator,
    RunWithParameters,
    PinToMenu,
    UnpinFromMenu,
    BrowseForMenu,
    PinToTaskbar,
    UnpinFromTaskbar,
    BrowseForTaskbar,
    ToTop,
    NotOnTop,
    Personalize,
};

class TolvaneFixture : public testing::Test {
protected:
    TolvaneFixture();
    ~TolvaneFixture() override;

    // Ends a running Tolvane first. Returns when the bar shows and answers.
    void Start();

    // Clicks the switch-desktop button and expects a clean end.
    void Exit();

    static HWND Bar() { return support::FindForm("Tolvane"); }
    static bool Answers(HWND window);
    static HWND Calendar();
    static bool ClockOpen();
    static bool MenuOpen();
    static HWND Dialog(std::string_view caption);

    // Returns when the clock on the bar has shown that many new times. Tolvane's other timers have had their
    // turns meanwhile, however busy the machine is.
    static void AwaitClockTicks(int ticks);

    static void OpenStartMenu();
    static void Choose(POINT where, Entry entry);

    support::TempFolder folder;
    std::string program;
    std::optional<support::Process> tolvane;
};

}  // namespace e2e
