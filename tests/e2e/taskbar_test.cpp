#include "platform/window_info.h"
#include "shared/input_desktop.h"
#include "shared/processes.h"
#include "tests/e2e/tolvane_fixture.h"
#include "tests/support/raw_settings.h"
#include "tests/support/stand_in.h"

namespace e2e {
namespace {

using namespace support;
using shared::clsProcessWTS;
using testing::ElementsAre;
using testing::StartsWith;

using OnDefaultDesktop = TolvaneFixture;
using Taskbar = TolvaneFixture;

TEST_F(OnDefaultDesktop, TolvaneEndsAtOnce) {
    ASSERT_EQ(shared::InputDesktopName(), "Default");
    // Launched directly, because Start would wait for a bar and this run is expected to end
    // without one.
    tolvane.emplace(program);
    EXPECT_EQ(tolvane->WaitForExit(), 0U);
    EXPECT_EQ(clsProcessWTS::GetProcessIdByName("Sarnique.exe"), 0U);
}

TEST_F(Taskbar, DocksOnTopWithTheStoredGradientAndNeverTakesTheActivation) {
    kColors.Write("BaseColor", "255");
    kColors.Write("ShadeColor", "16711680");
    Start();
    EXPECT_EQ(BoundsOf(Bar()), (RECT{0, 768, 1280, 800}));
    EXPECT_TRUE(platform::HasExtendedStyle(Bar(), WS_EX_TOPMOST | WS_EX_NOACTIVATE));
    // 255 is 0x0000FF and belongs in the bar's top row, 768; 16711680 is 0xFF0000 and belongs in
    // its last row, 799.
    ASSERT_SOON(Near(ScreenPixel({600, 768}), 0x0000FF) && Near(ScreenPixel({600, 799}), 0xFF0000));
    AwaitClockTicks(2);

    // This window overlaps the bar's rows, so bringing it to the front would cover the bar if the
    // bar were not topmost.
    const auto window = MakeWindow("Plain", "working", {900, 600, 1200, 800});
    SetForegroundWindow(window.get());
    EXPECT_TRUE(IsAbove(Bar(), window.get()));
    OpenStartMenu();
    Click(kFreeBar);
    ASSERT_SOON(!FormShown("Start Menu"));
    EXPECT_EQ(GetForegroundWindow(), window.get());

    // Should the keyboard reach the bar all the same, this is what Alt+F4 sends.
    SendMessageW(Bar(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(Answers(Bar()));
}

TEST_F(Taskbar, RunsOnceAndKeepsExactlyOneSarniqueRunning) {
    Start();
    ASSERT_SOON(StartsOf("Sarnique.exe").size() == 1);
    // A second copy has to leave by itself with code 0 while the first one keeps running.
    EXPECT_EQ(Process(program).WaitForExit(), 0U);
    // A wrongly repeated start gets four clock changes' time to turn up before the count is
    // checked again.
    AwaitClockTicks(4);
    EXPECT_EQ(StartsOf("Sarnique.exe").size(), 1U);
    EXPECT_TRUE(tolvane->Running());

    PostMessageW(platform::FindTopLevelWindow(kStandInClass, "Sarnique.exe"), WM_CLOSE, 0, 0);
    // The record counts starts, not running processes, so the replacement for the closed one
    // raises it from 1 to 2.
    ASSERT_SOON(StartsOf("Sarnique.exe").size() == 2);
}

TEST_F(Taskbar, TheFixedButtonsStartTheirProgramsOnALeftClickOnly) {
    Start();
    Click(kTasks, Button::Right);
    Click(kTasks, Button::Middle);
    Click(kExplore);
    // Waiting for this start fixes the order of the two explorer.exe entries compared below:
    // kExplore first, kRecycle second.
    ASSERT_SOON(StartsOf("explorer.exe").size() == 1);
    for (const POINT button : {kTasks, kControl, kRecycle}) {
        Click(button);
    }
    ASSERT_SOON(StartsOf("explorer.exe").size() == 2 && !StartsOf("control.exe").empty() &&
                !StartsOf("Taskmgr.exe").empty());
    EXPECT_THAT(StartsOf("explorer.exe"),
                ElementsAre(StartsWith(",,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}|"),
                            StartsWith("/n,::{645FF040-5081-101B-9F08-00AA002F954E}|")));
    // The right and middle clicks came before the left one, so a start caused by either would make
    // this more than 1.
    EXPECT_EQ(StartsOf("Taskmgr.exe").size(), 1U);
}

TEST_F(Taskbar, TheAudioPanelIsReplacedAndPlaced) {
    // Looks the window up anew at each call, so after the earlier mixer has ended it finds the
    // replacement.
    const auto mixer = [] { return platform::FindTopLevelWindow(kStandInClass, "SndVol.exe"); };
    const Process earlier(folder / "SndVol.exe");
    ASSERT_SOON(mixer());
    Start();
    Click(kAudio);
    EXPECT_EQ(earlier.WaitForExit(), 0U);
    // The bottom edge, 768, is the bar's top edge, so the panel stands directly on the bar.
    ASSERT_SOON(BoundsOf(mixer()) == RECT{1028, 608, 1248, 768});
}

TEST_F(Taskbar, TheExitEndsTheSiblings) {
    const Process kestrune(folder.StandIn("Kestrune.exe"));
    const Process orvandel(folder.StandIn("Orvandel.exe"));
    Start();
    ASSERT_SOON(StartsOf("Sarnique.exe").size() + StartsOf("Kestrune.exe").size() +
                    StartsOf("Orvandel.exe").size() ==
                3);
    Exit();
    EXPECT_EQ(kestrune.WaitForExit(), 0U);
    EXPECT_EQ(orvandel.WaitForExit(), 0U);
    // Tolvane started this one itself and the test holds no process object for it, so its end is
    // seen by name.
    ASSERT_SOON(clsProcessWTS::GetProcessIdByName("Sarnique.exe") == 0);
}

TEST_F(Taskbar, ItsMenuClosesOnEscapeOrAClickElsewhereAndChangesItsBand) {
    Start();
    const auto window = MakeWindow("Plain", "working", {100, 100, 500, 400});
    SetForegroundWindow(window.get());
    Click(kFreeBar, Button::Right);
    ASSERT_SOON(MenuOpen());
    PressKey(VK_ESCAPE);
    ASSERT_SOON(!MenuOpen() && GetForegroundWindow() == window.get());
    Click(kFreeBar, Button::Right);
    ASSERT_SOON(MenuOpen());
    // The point lies inside the window made above, so the click both dismisses the menu and lands
    // on a window of the test.
    Click({300, 300});
    ASSERT_SOON(!MenuOpen() && GetForegroundWindow() == window.get());

    // The bar starts out topmost, so leaving that band has to come first for both changes to be
    // visible.
    Choose(kFreeBar, Entry::NotOnTop);
    ASSERT_SOON(!platform::HasExtendedStyle(Bar(), WS_EX_TOPMOST));
    Choose(kFreeBar, Entry::ToTop);
    ASSERT_SOON(platform::HasExtendedStyle(Bar(), WS_EX_TOPMOST));
}

TEST_F(Taskbar, StartsAnswersAndEndsWhateverItsSettingsHold) {
    std::vector<std::string> paths;
    for (int number = 1; number <= 100; ++number) {
        paths.push_back("Path" + std::to_string(number));
    }
    // A failed ASSERT_SOON inside Start or OpenStartMenu returns from that method alone, so
    // HasFailure is what stops further rounds.
    for (size_t round = 0; round < kHostileRounds && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        WriteHostileSettings("Tolvane\\Colors",
                             {"BaseColor", "ShadeColor", "BaseColorButton", "ShadeColorButton",
                              "FormOrientation", "ButtonOrientation"},
                             round);
        WriteHostileSettings("Tolvane\\PinnedTask", paths, round);
        WriteHostileSettings("Tolvane\\PinnedStartMenu", paths, round);
        Start();
        OpenStartMenu();
        Click(kClock);
        ASSERT_SOON(ClockOpen());
        Exit();
    }
}

}  // namespace
}  // namespace e2e
